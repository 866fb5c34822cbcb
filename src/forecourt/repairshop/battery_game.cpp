/*
 * Plays the jump start from the first touch to the running engine. RunAsync polls the pointer: a
 * press picks a clamp, holding drags it over the touch surface, and a lift resets it. Attaching
 * comes from the clamps' OnProngEnter events instead, which count up _attached and end the loop at
 * the second clamp. Then the camera moves out, the dashboard game runs, and the car shakes and
 * rumbles unless the run was cancelled.
 */
#include "forecourt/repairshop/battery_game.h"

#include "core/actors/emotion.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "services/device/haptics.h"

namespace Pellbrook::RepairShop {
namespace {

constexpr float HintLockSeconds = 1;
constexpr float RayReach = 1000;
const Vec3 EmotePlace{0, 480, 0};

constexpr float PauseBeforeDashboard = 0.75f;
constexpr float ZoomOutSeconds = 1;

/// The running engine rocks the car: its phase grows this fast, in radians a second, over this reach in metres.
constexpr float EngineShakeRate = 45;
constexpr float EngineShakeReach = 1.0f / 300;

constexpr float RumbleSeconds = 1;
constexpr int FramesPerPulse = 5;

} // namespace

Task<> BatteryGame::RunAsync(CancellationToken ct) {
    _dragged = {};
    _attached = 0;
    _isDone = false;
    for (const ObjectRef& shown : {_mainCamera->Object(), _transparentBlueProng, _transparentRedProng,
                                   _blueProng->Object(), _redProng->Object()}) {
        shown->SetActive(true);
    }
    _blueProngsTutoral->SetLockTime(HintLockSeconds);
    _blueProngsTutoral->Show();
    _blueProng->OnProngEnter.Subscribe(this, [this](ObjectRef touched) {
        onProngEnter(touched, BlueTargetName, _blueProng, _blueSparkEffect, _blueProngsTutoral);
    });
    _redProng->OnProngEnter.Subscribe(this, [this](ObjectRef touched) {
        onProngEnter(touched, RedTargetName, _redProng, _redSparkEffect, _redProngsTutoral);
    });

    while (!ct.IsCancelled() && !_isDone) {
        if (Pointer::WentUp()) {
            // A clamp still held at the lift has not reached its target, because onProngEnter
            // clears _dragged when it attaches one.
            if (_dragged) {
                _dragged->Reset();
            }
            _dragged = {};
        }
        if (Pointer::WentDown()) {
            // The press only picks; dragging begins in a later frame. After an attachment _dragged
            // is null, so a finger that stays down moves nothing until it presses again.
            pick(hitsUnderFinger());
        } else if (Pointer::IsHeld() && _dragged) {
            drag(hitsUnderFinger());
        }
        co_await NextStep();
    }

    co_await Delay(PauseBeforeDashboard, ct);
    co_await zoomOutAsync();
    _dahsboardGame->Object()->SetActive(true);
    co_await _dahsboardGame->RunAsync(_smokeParticle, ct);
    if (ct.IsCancelled()) {
        co_return;
    }
    // Not awaited: the shaking goes on after RunAsync has ended, until the token is cancelled,
    // while the rumble alone decides when the game is over.
    shakeCarAsync(ct).Forget();
    co_await rumbleAsync(ct);
}

// Takes all hits and not just the nearest, so that pick and drag still find their objects when
// something lies in front of them.
std::vector<RayHit> BatteryGame::hitsUnderFinger() const {
    return Physics::RaycastAll(_mainCamera->ScreenPointToRay(Pointer::Position()), RayReach);
}

void BatteryGame::pick(const std::vector<RayHit>& hits) {
    for (const RayHit& hit : hits) {
        for (const Ref<ProngController>& prong : {_blueProng, _redProng}) {
            if (hit.Object == prong->Object()) {
                Haptics::Play(HapticPattern::MediumImpact);
                _dragged = prong;
                prong->SetSelected();
            }
        }
    }
}

void BatteryGame::drag(const std::vector<RayHit>& hits) {
    for (const RayHit& hit : hits) {
        if (hit.Object->Name == TouchSurfaceName) {
            _dragged->MoveTo(hit.Point);
        }
    }
}

// Either clamp may go on first; only the blue one, going first, points on to the red one.
void BatteryGame::onProngEnter(ObjectRef touched, std::string_view targetName, Ref<ProngController> prong,
                               ObjectRef spark, Ref<UITutorialControllerV2> hint) {
    // A clamp may touch other things on its way, the other clamp's target among them; only its own
    // counts.
    if (touched->Name != targetName) {
        return;
    }
    prong->SetWinPosition(touched->Position());
    spark->SetActive(true);
    touched->SetActive(false);
    // Without this, the lift that follows would reset the clamp that has just been attached.
    _dragged = {};
    hint->Hide();
    Haptics::Play(HapticPattern::MediumImpact);

    // Reads 0 for the first clamp and 1 for the second, whichever colour that is.
    const int attachedBefore = _attached++;
    if (attachedBefore == 1) {
        _isDone = true;
        _emotion->SetPosition(EmotePlace);
        _emotion->Play(EmotionType::Like);
    } else if (prong == _blueProng) {
        _redProngsTutoral->SetLockTime(HintLockSeconds);
        _redProngsTutoral->Show();
    }
}

Task<> BatteryGame::zoomOutAsync() {
    const ObjectRef camera = _mainCamera->Object();
    Tween::LocalEuler(camera, _cameraZoomOut->LocalEuler(), ZoomOutSeconds);
    // Waiting for the move is enough, as the turn started with it and lasts just as long.
    co_await Tween::Move(camera, _cameraZoomOut->Position(), ZoomOutSeconds);
}

Task<> BatteryGame::shakeCarAsync(CancellationToken ct) {
    const ObjectRef car = Object()->Parent();
    const Vec3 rest = car->LocalPosition();
    float phase = 0;
    while (!ct.IsCancelled()) {
        phase += EngineShakeRate * Time::Delta();
        // The offset is taken from the rest position each time, so the car circles it at a radius
        // of about 3 millimetres and does not drift. At 45 radians a second that is roughly seven
        // rounds a second.
        car->SetLocalPosition(rest + Vec3(std::sin(phase), std::cos(phase), 0) * EngineShakeReach);
        co_await NextStep();
    }
}

Task<> BatteryGame::rumbleAsync(CancellationToken ct) {
    float elapsed = 0;
    int frames = 0;
    while (elapsed < RumbleSeconds && !ct.IsCancelled()) {
        elapsed += Time::Delta();
        // Pulses on frames 0, 5, 10 and so on, about twelve in the second at 60 frames a second;
        // the length goes by time, but the spacing by frames.
        if (frames++ % FramesPerPulse == 0) {
            Haptics::Play(HapticPattern::LightImpact);
        }
        co_await NextStep();
    }
}

} // namespace Pellbrook::RepairShop
