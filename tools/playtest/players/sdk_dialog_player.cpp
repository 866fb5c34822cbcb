/*
 * Deals with the ad cards and choice dialogs of the local SDK, registered as the most urgent rows.
 * Their reading delays are unscaled, so they pass even when game time is slowed or stopped.
 */
#include "engine/ui/button.h"
#include "playtest/autoplayer.h"
#include "playtest/finger.h"
#include "sdk/local/ad_card.h"
#include "sdk/local/choice_dialog.h"

namespace Pellbrook::Playtest {
namespace {

constexpr float ReadingSeconds = 0.6f;
constexpr float ImpatienceChance = 0.15f;

/// Watches most ads to their end.
Task<> playAdCard(Ref<Sdk::AdCard> card) {
    co_await DelayUnscaled(ReadingSeconds);
    // About 15 in 100 runs try the close button first. If the card stays up after that, the script
    // goes on to wait for the collect button.
    if (Whim().Chance(ImpatienceChance)) {
        co_await Finger::TapIfReachable(card->_closeButton);
    }
    co_await WaitUntil([card] { return card->_collectButton->TakesClicks(); });
    co_await DelayUnscaled(ReadingSeconds);
    co_await Finger::TapIfReachable(card->_collectButton);
}

/// Gives no consent and writes no review.
Task<> playChoiceDialog(Ref<Sdk::ChoiceDialog> dialog) {
    co_await DelayUnscaled(ReadingSeconds);
    co_await Finger::TapIfReachable(dialog->_declineButton);
}

} // namespace

void AddSdkDialogPlayers(PlayerTable& table) {
    table.Add(playAdCard, Attention::Dialog);
    table.Add(playChoiceDialog, Attention::Dialog);
}

} // namespace Pellbrook::Playtest
