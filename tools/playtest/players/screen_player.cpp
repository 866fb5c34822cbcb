/*
 * Answers the full screens that come up around the levels: results, offers, a failed level, the
 * roadmap and the settings. The scripts wait as long as a reader would, choose a button and mostly
 * hand it to tapWhenReachable. They are registered with Screen urgency, which puts them before
 * level scripts and after dialogs.
 */
#include "day/screens/ui_manager.h"
#include "day/screens/ui_reward_button.h"
#include "day/screens/ui_setting.h"
#include "day/screens/ui_vip_customer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_queries.h"
#include "playtest/autoplayer.h"
#include "playtest/finger.h"

namespace Pellbrook::Playtest {
namespace {

constexpr float AdOfferChance = 0.5f;
/// How long a player looks at a screen before answering.
constexpr float ReadingSeconds = 1.1f;
constexpr float RoadmapSeconds = 2;
constexpr float ReactionSeconds = 0.4f;

// Reachability is tested twice: first to wait for the button, then again in the tap, because the
// button may be covered or gone after the reaction delay.
Task<> tapWhenReachable(Ref<Button> button) {
    co_await WaitUntil([button] { return TapPoint(*button).has_value(); });
    co_await Delay(ReactionSeconds);
    co_await Finger::TapIfReachable(button);
}

/// Gives up on an ad that has not come by its next look.
Task<> answerOffer(Ref<UIRewardButton> accept, Ref<Button> decline) {
    co_await Delay(ReadingSeconds);
    // The chance is drawn only when the ad button is interactive, so an unavailable ad uses up no
    // random number and is declined.
    const bool accepts = accept->Interactive() && Whim().Chance(AdOfferChance);
    co_await tapWhenReachable(accepts ? accept->_button : decline);
}

Task<> playResult(Ref<UICompleteCommonController> screen) {
    return answerOffer(screen->_winRewardButton, screen->_winButton);
}

Task<> playVipOffer(Ref<UIVipCustomer> screen) {
    return answerOffer(screen->_rewardButton, screen->_noThanksButton);
}

Task<> playLevelFailed(Ref<UILevelFailedController> screen) {
    co_await Delay(ReadingSeconds);
    co_await tapWhenReachable(screen->_retryButton);
}

Task<> playRoadmap(Ref<UIRoadmap> screen) {
    co_await Delay(RoadmapSeconds);
    co_await tapWhenReachable(screen->_nextButton);
}

Task<> leaveSettings(Ref<UISetting> screen) {
    co_await Delay(ReactionSeconds);
    const bool isAboutOpen = screen->_aboutWindow->IsActive();
    // While the about window is open the tap goes to that window; a later run, finding it closed,
    // goes for the close button.
    co_await Finger::Tap(ScreenPointOf(isAboutOpen ? screen->_aboutWindow : screen->_closeButton->Object()));
}

} // namespace

void AddScreenPlayers(PlayerTable& table) {
    table.Add(playResult, Attention::Screen);
    table.Add(playVipOffer, Attention::Screen);
    table.Add(playLevelFailed, Attention::Screen);
    table.Add(playRoadmap, Attention::Screen);
    table.Add(leaveSettings, Attention::Screen);
}

} // namespace Pellbrook::Playtest
