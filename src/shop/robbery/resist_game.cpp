/*
 * Runs the robbery's game of skill in turns: the sight appears, the alarm buttons go live, and
 * taps are judged in order until one is seen or the last button is down. Button events feed a
 * queue that the tap phase empties. A seen tap leads to a catch, which charges the counter, fills
 * the bag and may start another turn. The penalty is fixed before the first turn, so later catches
 * cost the same though the counter has shrunk.
 */
#include "shop/robbery/resist_game.h"

#include "core/actors/emotion.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"
#include "services/device/haptics.h"
#include "shop/robbery/coin_group.h"
#include "shop/robbery/robbery_ui.h"

namespace Pellbrook::Robbery {

void ResistGame::OnCreate() {
    for (const Ref<ResistGameSosButton>& button : *_sosButtons) {
        // Taps are queued, not judged here, because the judging coroutine may still be waiting for
        // an earlier button to go down.
        button->OnClickAsObservable().Subscribe(
            this, [this, button](const PointerEvent& event) { _taps.push_back({event.Position, button}); });
    }
}

int ResistGame::PenaltyFor(int coins) const {
    // Fractions are dropped: at a rate of 0.1, 1234 coins give 123.
    return static_cast<int>(std::floor(_penaltyRate * static_cast<float>(coins)));
}

Task<int> ResistGame::RunLoopTask(Ref<Robber> robber, Ref<UI> ui, Ref<Camera> camera, CancellationToken ct) {
    const Ref<CoinGroup> coins = ui->CoinGroup();
    // With the default fields, 150 coins give a share of 15, so the minimum of 100 applies; 1234
    // coins give 123.
    const int penalty = std::max(_minPenalty, PenaltyFor(coins->Value()));
    int total = 0;
    while (!ct.IsCancelled()) {
        // Not awaited: the look-around delay runs beside the buttons' delay below.
        lookAroundLaterAsync(robber, ct).Forget();
        robber->ShowSight();
        co_await Delay(ButtonsDelay, ct);
        // Taps left behind a caught one in the last turn must not be judged in this one.
        _taps.clear();
        _sosButtons->SetEnabled(true);
        if (!co_await tapPhaseAsync(robber, camera, ct)) {
            break;
        }
        co_await catchAsync(robber, coins, penalty, ct);
        // The whole penalty is added even if the counter held less: 150 coins at 100 a catch go to
        // 50, then 0, while the total reaches 200.
        total += penalty;
        co_await Delay(TurnPause, ct);
        // A seen tap still pushes its button, so a catch can also be the moment when the last
        // button goes down.
        if (_sosButtons->IsPushedAll() || coins->Value() < 1) {
            break;
        }
    }
    co_await NextFrame(ct);
    robber->PlayIdle();
    co_await Delay(EndPause, ct);
    co_return total;
}

Task<bool> ResistGame::tapPhaseAsync(Ref<Robber> robber, Ref<Camera> camera, CancellationToken ct) {
    // However the phase is left, also by a cancellation, the buttons go off and the sight goes away.
    struct Ending {
        Ref<ResistGame> Game;
        Ref<Robber> Robber;
        ~Ending() {
            if (Game) {
                Game->endTapPhase(Robber);
            }
        }
    } ending{Ref<ResistGame>(this), robber};

    while (true) {
        co_await WaitUntil([this] { return !_taps.empty(); }, ct);
        const Tap tap = _taps.front();
        _taps.pop_front();
        // The tap's position is old but the sight is the present one: a tap that waited in the
        // queue is judged by where he looks now.
        if (robber->RaycastToSight(camera->ScreenPointToRay(tap.Position))) {
            co_return true;
        }
        // The button marks itself pushed a step after the tap: the last one must count before the test.
        co_await WaitUntil([button = tap.Button] { return !button || button->IsPushed(); }, ct);
        if (_sosButtons->IsPushedAll()) {
            co_return false;
        }
    }
}

// Runs from a destructor, before the caller resumes, so the buttons are off by the time a catch
// plays. Both references are tested because either object may be gone by then.
void ResistGame::endTapPhase(const Ref<Robber>& robber) {
    if (_sosButtons) {
        _sosButtons->SetEnabled(false);
    }
    if (robber) {
        robber->HideSight();
    }
}

Task<> ResistGame::lookAroundLaterAsync(Ref<Robber> robber, CancellationToken ct) {
    co_await Delay(LookAroundDelay, ct);
    if (robber) {
        robber->PlayLookAround();
    }
}

Task<> ResistGame::catchAsync(Ref<Robber> robber, Ref<CoinGroup> coins, int penalty, CancellationToken ct) {
    robber->PlayIdle();
    co_await Delay(CatchPause, ct);
    Haptics::Play(HapticPattern::Failure);
    // The three run together and the catch lasts as long as the longest, so the next turn cannot
    // begin while coins are still being counted.
    co_await WhenAll(robber->SpeechBalloon()->ShowTween(BalloonSeconds).AsTask(ct), payOutAsync(coins, penalty, ct),
                     cryAsync(ct));
}

Task<> ResistGame::payOutAsync(Ref<CoinGroup> coins, int amount, CancellationToken ct) {
    co_await Delay(PayOutDelay, ct);
    co_await WhenAll(countDownAsync(coins, amount, ct), coinFlightsAsync(coins, ct));
    // The bag grows after the coins have landed and the count is done. Once it is full, further
    // catches leave it as it is.
    _bagGroup->MoveNext();
}

Task<> ResistGame::countDownAsync(Ref<CoinGroup> coins, int amount, CancellationToken ct) {
    const int from = coins->Value();
    // The end is held at 0: a counter of 50 with a penalty of 100 counts down to 0.
    co_await Tween::Value<int>(coins, from, std::max(0, from - amount), CountSeconds,
                               [coins](int value) { coins->SetValue(value); })
        .Eased(Ease::Linear)
        .AsTask(ct, IfCancelled::Complete);
}

Task<> ResistGame::coinFlightsAsync(Ref<CoinGroup> coins, CancellationToken ct) {
    for (int coin = 0; coin < CoinsPerPayOut - 1; ++coin) {
        coins->PayOutTask(CoinFlightSeconds, ct).Forget();
        co_await Delay(CoinInterval, ct);
    }
    // Awaiting the last flight covers the earlier ones, which take equally long: the fifth coin
    // leaves after 0.4 seconds and lands at 0.9, the fourth at 0.8.
    co_await coins->PayOutTask(CoinFlightSeconds, ct);
}

Task<> ResistGame::cryAsync(CancellationToken ct) {
    co_await Delay(CryDelay, ct);
    co_await _emotion->Play(EmotionType::Crying, 1).AsTask(ct);
}

} // namespace Pellbrook::Robbery
