/*
 * Runs one offer from its showing to its fade-out. ShowAsync clears the two flags, then waits for
 * `_isClosed`, which either the refusal button or a rewarded ad sets. `_isRewarded` tells the two
 * apart and becomes the result.
 */
#include "day/screens/ui_vip_customer.h"

#include "day/screens/screen_exit.h"
#include "day/screens/ui_reward_button.h"
#include "engine/base/text_format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/tuning/remote_config_manager.h"

namespace Pellbrook {

Task<bool> UIVipCustomer::ShowAsync(int coinNum) {
    Object()->SetActive(true);
    _isClosed = false;
    _isRewarded = false;
    _coinText->SetText(FormatText("+{0}", coinNum));
    _noThanksButton->Object()->SetActive(false);

    // Ends the delay together with the offer. Otherwise a delay longer than the offer would bring
    // the button up during the fade, or too early in the next showing.
    const CancellationSource showing;
    showNoThanksAsync(showing.Token()).Forget();
    co_await WaitUntil([this] { return _isClosed; });
    showing.Cancel();

    _rewardButton->CancelIfNeed();
    co_await FadeOutScreenAsync(Object());
    co_return _isRewarded;
}

void UIVipCustomer::Hide() {
    _rewardButton->CancelIfNeed();
    Object()->SetActive(false);
}

void UIVipCustomer::OnCreate() {
    _noThanksButton->OnClick.Subscribe(this, [this] { decline(); });
    _rewardButton->Setup(
        "VipCustomer", [this] { return !_isClosed; },
        [this](bool isRewarded) {
            _isRewarded = isRewarded;
            // An ad that ends without a reward leaves the offer open, and does not reopen one that
            // is already closed.
            _isClosed = _isClosed || isRewarded;
        });
    Object()->SetActive(false);
}

void UIVipCustomer::decline() {
    if (_rewardButton->IsShowingAd()) {
        return;
    }
    // At once: an ad that became ready in this frame would otherwise start, for an offer that is gone.
    _rewardButton->CancelIfNeed();
    _isClosed = true;
}

Task<> UIVipCustomer::showNoThanksAsync(CancellationToken ct) {
    co_await Delay(RemoteConfigManager::LoadRemoteData().CancelDelay, ct);
    _noThanksButton->Object()->SetActive(true);
}

} // namespace Pellbrook
