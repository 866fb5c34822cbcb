#pragma once

#include "engine/tween/tween.h"
#include "shop/robbery/reward_button.h"

namespace Engine {
class Button;
class CanvasGroup;
class Text;
} // namespace Engine

namespace Pellbrook::Robbery {

struct GetBackGroupFields {
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _coinAmount;
    Ref<RewardButton> _rewardButton;
    Ref<Button> _noThanksButton;
};

/// The offer, after a loss, to get the coins back for a rewarded ad.
class GetBackGroup : public Authored<GetBackGroupFields> {
public:
    static constexpr const char* LogNameGetBack = "robber_getback";

    void Hide();
    /// Fades in, naming `amount`; it takes touches once it is in, and can be declined some seconds later.
    Tween ShowTween(int amount, float seconds);

    Observable<> OnRewardedAsObservable() const { return _rewardButton->OnRewardedAsObservable(); }
    /// A decline that comes while an ad is under way is not passed on.
    Observable<> OnClickNoThanksAsObservable() const;

    /// Ends a wait for the ad: the offer has been answered.
    void CancelAd() { _rewardButton->CancelIfNeed(); }

private:
    void OnFirstFrame() override;

    void setLive(bool isLive);
    Task<> showNoThanksLaterAsync();
};

} // namespace Pellbrook::Robbery
