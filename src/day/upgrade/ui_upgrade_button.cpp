/*
 * Sends the clicks for one upgrade through its reward button, whose first callback chooses between
 * coins and an ad. The choice rests on what the last Refresh stored, so the click does what the
 * button was showing.
 */
#include "day/upgrade/ui_upgrade_button.h"

#include "core/localization/localization_manager.h"
#include "day/screens/ui_reward_button.h"
#include "engine/base/text_format.h"
#include "engine/ui/text.h"

namespace Pellbrook {

void UIUpgradeButton::Setup(const std::string& logName, std::function<void()> onClick,
                            std::function<void()> onRewarded) {
    _rewardButton->Setup(
        logName, [this] { return onButtonClick(); }, [this](bool isRewarded) { onRewardClosed(isRewarded); });
    _onClick = std::move(onClick);
    _onRewarded = std::move(onRewarded);
}

void UIUpgradeButton::Refresh(bool isReward, int level, int maxLevel, int cost, bool isActive) {
    // At level 5 of 5 both areas are hidden and the text for the top level shows, whatever the
    // cost and the offer are.
    const bool isBelowTop = level < maxLevel;
    _isReward = isReward;
    _rewardArea->SetActive(isReward && isBelowTop);
    _costArea->SetActive(!isReward && isBelowTop);
    _levelText->SetText(isBelowTop ? FormatText(Localize("UPGRADE_LEVEL"), level) : Localize("UPGRADE_LEVEL_MAX"));
    _costText->SetText(cost > 0 ? std::to_string(cost) : Localize("COMMON_FREE"));
    _bgDisable->SetActive(!isActive);
}

void UIUpgradeButton::CancelIfNeed() {
    _rewardButton->CancelIfNeed();
}

/// True lets the reward button go on to its ad.
bool UIUpgradeButton::onButtonClick() {
    if (IsBusy) {
        return false;
    }
    if (_isReward) {
        return true;
    }
    // The paid upgrade is done here in full, and the false that follows keeps the reward button
    // from starting an ad.
    _onClick();
    return false;
}

void UIUpgradeButton::onRewardClosed(bool isRewarded) {
    if (isRewarded) {
        _onRewarded();
        // The same button also serves the next level, so it takes clicks again after a reward.
        _rewardButton->SetInteractive(true);
    }
}

} // namespace Pellbrook
