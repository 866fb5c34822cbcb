/*
 * Wraps a rewarded-ad button and turns its callbacks into event streams. Initialize must run
 * before a reward can arrive, as it connects the callbacks.
 */
#include "shop/robbery/reward_button.h"

#include "day/screens/ui_reward_button.h"

namespace Pellbrook::Robbery {

void RewardButton::Initialize(const std::string& logName) {
    // The flag is set and tested in one step, so a second call cannot bind the callbacks again.
    if (std::exchange(_isInitialized, true)) {
        return;
    }
    _uiRewardButton->Setup(
        logName,
        [this] {
            _click.Emit();
            return true;
        },
        [this](bool isRewarded) { _rewardClose.Emit(isRewarded); });
}

Observable<> RewardButton::OnRewardedAsObservable() const {
    // An ad closed without its reward is dropped here.
    return _rewardClose.Where([](bool isRewarded) { return isRewarded; }).Select([](bool) { return Unit{}; });
}

void RewardButton::CancelIfNeed() {
    if (_uiRewardButton) {
        _uiRewardButton->CancelIfNeed();
    }
}

} // namespace Pellbrook::Robbery
