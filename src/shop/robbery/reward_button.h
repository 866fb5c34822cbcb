#pragma once

#include "core/game.h"
#include "engine/reactive/subject.h"

namespace Pellbrook {
class UIRewardButton;
}

namespace Pellbrook::Robbery {

struct RewardButtonFields {
    Ref<UIRewardButton> _uiRewardButton;
};

/// A rewarded-ad button of the robbery screen: every click goes on to the ad, and a watched ad is an event.
class RewardButton : public Authored<RewardButtonFields> {
public:
    /// Binds the ad's placement; later calls keep the first.
    void Initialize(const std::string& logName);

    /// One event for each ad watched to its reward.
    Observable<> OnRewardedAsObservable() const;

    /// Ends a wait for an ad that is loading; an ad that shows goes on.
    void CancelIfNeed();

    const Ref<UIRewardButton>& Button() const { return _uiRewardButton; }

private:
    void OnDisable() override { CancelIfNeed(); }

    Subject<> _click;
    Subject<bool> _rewardClose;
    bool _isInitialized = false;
};

} // namespace Pellbrook::Robbery
