/*
 * Directs the robbery from entrance to end as one coroutine, started on awake and bound to the
 * level's lifetime. The player's answer leads either to the arrest or to the resist game, the
 * escape and perhaps the get-back offer. During the game only the counter on screen falls; the
 * saved coins change when a loss is accepted. Completion is reported after the chosen branch has
 * ended.
 */
#include "shop/robbery/robbery_game_controller.h"

#include "core/level/day_customize.h"
#include "core/save/player_data.h"
#include "engine/render/camera.h"
#include "shop/robbery/bag_group.h"
#include "shop/robbery/resist_game.h"
#include "shop/robbery/robber.h"
#include "shop/robbery/robbery_ui.h"
#include "shop/robbery/timelines.h"

namespace Pellbrook::Robbery {

void RobberyGameController::OnAwake() {
    _ui->Hide();
    _ui->HideButtons();
    _mainCamera->SetEnabled(true);
    // Kept for the whole robbery: a later loss is measured from this number, not from the saved
    // coins, which may have changed by then.
    _coinsAtStart = PlayerData::Data().CoinCount;
    _ui->CoinGroup()->SetValue(_coinsAtStart);
    runAsync(Lifetime()).Forget();
}

Task<> RobberyGameController::runAsync(CancellationToken ct) {
    // Saving waits for the end of the robbery, so that an accepted loss is part of what is
    // written.
    co_await robberyAsync(ct);
    // A full disk must not keep the day from going on: the coins stay right in memory.
    PlayerData::Data().SaveOrPlayOn();
}

Task<> RobberyGameController::robberyAsync(CancellationToken ct) {
    co_await _timelines->PlayStartTask(ct);

    _bag->Show();
    _ui->Show();
    _robber->PlayIdle();
    co_await _robber->SpeechBalloon()->ShowTween(BalloonSeconds).AsTask(ct);
    co_await _ui->ShowButtonsTask(ButtonsSeconds, ct);

    const ReactionType answer = co_await waitForAnswerAsync(ct);
    _ui->HideButtons();
    switch (answer) {
    case ReactionType::Report:
        // The arrest touches neither the counter nor the saved coins.
        co_await _timelines->PlayArrestTask(ct);
        break;
    case ReactionType::Resist: {
        const int loss = co_await _resistGame->RunLoopTask(_robber, _ui, GetMainCamera(), ct);
        co_await _timelines->PlayEscapeTask(ct);
        // The loss is 0 when no tap was seen, and then there is nothing to offer back.
        if (loss >= 1) {
            co_await offerGetBackAsync(loss, ct);
        }
        break;
    }
    default:
        throw std::out_of_range("RobberyGameController: no such answer");
    }

    _ui->CoinGroup()->Hide();
    _ui->Hide();
    _isLevelCompleted = true;
}

Task<RobberyGameController::ReactionType> RobberyGameController::waitForAnswerAsync(CancellationToken ct) {
    // WhenAny gives the index of the first to finish, so the order of the arguments decides the
    // meaning: 0 is resist, 1 is report.
    const int first = co_await WhenAny(_ui->OnClickResistButtonAsObservable().FirstAsync(ct),
                                       _ui->OnClickReportButtonWithRewardAsObservable().FirstAsync(ct));
    co_return first == 0 ? ReactionType::Resist : ReactionType::Report;
}

Task<> RobberyGameController::offerGetBackAsync(int loss, CancellationToken ct) {
    if (DayCustomize) {
        DayCustomize->SkipResult();
    }
    const Ref<GetBackGroup> offer = _ui->GetBackGroup();
    co_await offer->ShowTween(loss, OfferFadeSeconds).AsTask(ct);
    const int answer = co_await WhenAny(offer->OnRewardedAsObservable().FirstAsync(ct),
                                        offer->OnClickNoThanksAsObservable().FirstAsync(ct));
    if (answer == 0) {
        // Nothing is added to the saved coins, since the catches did not take from them; the
        // counter just climbs back to their number.
        co_await _ui->DepositCoinTask(ct);
        co_await Delay(AfterGetBackSeconds, ct);
    } else {
        // An ad that is still loading would otherwise play for an offer that has been turned down.
        offer->CancelAd();
        acceptLoss();
        co_await Delay(AfterDeclineSeconds, ct);
    }
}

/// Takes from the saved coins what the counter lost, and no more: the station has earned on since the robber came.
void RobberyGameController::acceptLoss() {
    // With 150 coins at the start and two penalties of 100, the counter ends at 0 and 150 are
    // taken, not the 200 named in the offer. If 180 are saved by now, 30 remain.
    const int lost = _coinsAtStart - _ui->CoinGroup()->Value();
    PlayerData::Data().AddCoins(-static_cast<std::int64_t>(lost));
}

} // namespace Pellbrook::Robbery
