#pragma once

#include "core/game.h"

namespace Engine {
class Text;
}

namespace Pellbrook {

class UIRewardButton;

struct UIUpgradeButtonFields {
    Ref<UIRewardButton> _rewardButton; ///< Every click goes through it, also one that pays with coins.
    Ref<Text> _levelText;
    ObjectRef _rewardArea;
    ObjectRef _costArea;
    Ref<Text> _costText;
    ObjectRef _bgDisable;
};

/// One kind of upgrade on the upgrade screen: its level, and its price or its offer for an ad.
class UIUpgradeButton : public Authored<UIUpgradeButtonFields> {
public:
    /// Clicks are dropped while it is set.
    bool IsBusy = false;

    /// `onClick` is the paid upgrade, and `onRewarded` the one earned by an ad.
    void Setup(const std::string& logName, std::function<void()> onClick, std::function<void()> onRewarded);
    void Refresh(bool isReward, int level, int maxLevel, int cost, bool isActive);

    /// Ends a wait for an ad.
    void CancelIfNeed();

private:
    bool onButtonClick();
    void onRewardClosed(bool isRewarded);

    bool _isReward = false;
    std::function<void()> _onClick;
    std::function<void()> _onRewarded;
};

} // namespace Pellbrook
