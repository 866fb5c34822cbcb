/*
 * Runs the painting level from an empty save to a stored picture. The main loop switches on the
 * camera, the board and the buttons, waits while the player paints, then saves the board and plays
 * an emotion. Painting is a row of attempts, of which one runs at a time: a retry cancels it and
 * starts the next on a cleared board.
 */
#include "shop/signboard/signboard_game_controller.h"

#include "core/actors/emotion.h"
#include "core/save/signboard_data.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "services/ads/ad_manager.h"
#include "shop/signboard/signboard_ui.h"
#include "shop/signboard/touch_drawer.h"

namespace Pellbrook::Signboard {
namespace {

/// Finish is offered once the finger has been down for so long in all, and a little more time has passed.
constexpr float LeastPaintingSeconds = 0.25f;
constexpr float FinishDelaySeconds = 1.5f;
constexpr float SecondsBetweenAds = 1;

} // namespace

void SignboardGameController::OnCreate() {
    _mainCamera->SetEnabled(false);
    _touchDrawer->SetEnabled(false);
    _ui->Hide();
}

Task<> SignboardGameController::mainLoopTask() {
    SignboardData::Reset();
    _mainCamera->SetEnabled(true);
    _touchDrawer->SetEnabled(true);
    _ui->Show();
    _ui->HideFinishButton();
    // The drawer makes its texture on its first frame, and attempt() clears that texture straight
    // away.
    co_await NextFrame();

    co_await paintUntilFinished();

    // What is on the board from here on is what was saved.
    _touchDrawer->SetEnabled(false);
    const Bitmap& drawing = _touchDrawer->Drawing();
    SignboardData::Data().Update(drawing, drawing.EncodePng());
    SignboardData::Data().SaveOrPlayOn();
    _ui->Hide();
    co_await _emotion->Play(EmotionType::Like);
    // Set last, so the level does not count as completed before the painting is saved and the
    // emotion has played.
    _isLevelCompleted = true;
}

Task<> SignboardGameController::paintUntilFinished() {
    const Observable<> retry = _ui->OnClickRetryButtonAsObservable();
    // The throttle holds back just the ads. The loop below waits for the plain clicks, so a retry
    // restarts the painting whether or not an ad comes up.
    const Subscription ads =
        retry.Throttle(SecondsBetweenAds).Subscribe(this, [] { AdManager::Instance().ShowInterstitial({}); });
    // Taken once, before the loop, so that one wait for Finish spans all attempts.
    const Task<Unit> finish = _ui->OnClickFinishButtonAsObservable().FirstAsync();
    while (!finish.IsDone()) {
        const Task<> current = attempt();
        co_await WhenAny(finish, retry);
        // Without this, an attempt still in its delay could show Finish on the next, empty board.
        current.Cancel();
    }
    ads.Dispose();
}

Task<> SignboardGameController::attempt() {
    _touchDrawer->Clear();
    _ui->HideFinishButton();
    for (float painted = 0; painted < LeastPaintingSeconds;) {
        co_await NextFrame();
        // Frames without a touch add nothing, so several short strokes sum up: at 0.1 seconds a
        // frame, the third held frame passes 0.25.
        painted += Pointer::IsHeld() ? Time::Delta() : 0;
    }
    co_await Delay(FinishDelaySeconds);
    _ui->ShowFinishButton();
}

} // namespace Pellbrook::Signboard
