/*
 * Taps its way through the home screen, the upgrade screen and the free reward offer, one button
 * per call. The first two screens share a Diary that remembers the day of each once-a-day choice,
 * so that a repeated call moves on to the next button. Chance decides whether an offer is taken.
 */
#include "core/save/player_data.h"
#include "day/decorations/decoration_system.h"
#include "day/home/home_controller.h"
#include "day/home/ui_day.h"
#include "day/home/ui_freward.h"
#include "day/screens/ui_reward_button.h"
#include "day/upgrade/ui_upgrade.h"
#include "day/upgrade/ui_upgrade_button.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "playtest/autoplayer.h"
#include "playtest/finger.h"

namespace Pellbrook::Playtest {
namespace {

constexpr float ReadingSeconds = 0.7f;
constexpr int DaysBetweenPaintings = 5;
constexpr int DaysBetweenLooksAtOffers = 3;
constexpr float ShareOfOffersTaken = 0.6f;

/// The last day on which it has done each thing that it does at most once a day.
struct Diary {
    int Painted = 0;
    int LookedAtOffers = 0;
    int WeighedUpgradeOffer = 0;
};

// Asking uses up the day's turn: the exchange writes today into the entry, so a second call on the
// same day gives false.
bool isFirstTimeToday(int Diary::* entry) {
    const int today = PlayerData::Data().CurrentDay;
    return std::exchange(Service<Diary>().*entry, today) != today;
}

bool takesOffer() {
    return Whim().Chance(ShareOfOffersTaken);
}

Ref<Button> chooseAtHome(const Day::UIDay& screen) {
    const int today = PlayerData::Data().CurrentDay;
    // The remainder is tested before the diary, so the entry is written only on a day that is due.
    // With no upgrade to be had on day 15, the first call gives the upgrade button, the second the
    // signboard and the third the start button.
    if (Scene::FindFirst<Day::DecorationSystem>()->CanUpgradeAny() ||
        (today % DaysBetweenLooksAtOffers == 0 && isFirstTimeToday(&Diary::LookedAtOffers))) {
        return screen._upgradeButton;
    }
    if (today % DaysBetweenPaintings == 0 && isFirstTimeToday(&Diary::Painted)) {
        return screen._signboardButton;
    }
    return screen._startButton;
}

Task<> playHome(Ref<Day::HomeController> home) {
    if (home->TakesInput()) {
        co_await Delay(ReadingSeconds);
        co_await Finger::TapIfReachable(chooseAtHome(*home->_ui));
    }
}

/// Buys what it can afford, then weighs the offer for an ad, and then leaves.
Ref<Button> chooseUpgrade(const UIUpgrade& screen) {
    const std::array cards{screen._equipmentButton, screen._staffButton, screen._attractingButton};
    for (const Ref<UIUpgradeButton>& card : cards) {
        if (card->_costArea->IsActive() && !card->_bgDisable->IsActive()) {
            return card->_rewardButton->_button;
        }
    }
    for (const Ref<UIUpgradeButton>& card : cards) {
        // The diary comes before the chance, so the offer is weighed once a day, at the first card
        // that shows one. After a refusal the remaining cards fail the diary test, and the screen
        // is left.
        if (card->_rewardArea->IsActive() && isFirstTimeToday(&Diary::WeighedUpgradeOffer) && takesOffer()) {
            return card->_rewardButton->_button;
        }
    }
    return screen._backButton->IsLive() ? screen._backButton : screen._dayStartButton;
}

Task<> playUpgrade(Ref<UIUpgrade> screen) {
    co_await Delay(ReadingSeconds);
    if (!screen->IsBusy() && !screen->CanClose) {
        co_await Finger::TapIfReachable(chooseUpgrade(*screen));
    }
}

Task<> playFreeReward(Ref<Day::UIFReward> offer) {
    // Refusing needs the close button, so neither choice is made until it is live.
    co_await WaitUntil([offer] { return offer->_closeButton->IsLive(); });
    co_await Delay(ReadingSeconds);
    co_await Finger::TapIfReachable(takesOffer() ? offer->_rewardButton->_button : offer->_closeButton);
}

} // namespace

void AddHomePlayers(PlayerTable& table) {
    table.Add(playHome, Attention::Home);
    table.Add(playUpgrade, Attention::Screen);
    table.Add(playFreeReward, Attention::Screen);
}

} // namespace Pellbrook::Playtest
