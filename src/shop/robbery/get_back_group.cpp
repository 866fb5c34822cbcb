/*
 * Presents the offer to get lost coins back and controls when it can be touched. It starts hidden;
 * the fade-in leads to live controls, and these to a delayed decline button. Rewards and declines
 * leave as event streams, so the caller decides what an answer means.
 */
#include "shop/robbery/get_back_group.h"

#include "day/screens/ui_reward_button.h"
#include "engine/base/text_format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "services/tuning/remote_config_manager.h"

namespace Pellbrook::Robbery {

void GetBackGroup::OnFirstFrame() {
    _rewardButton->Initialize(LogNameGetBack);
    Hide();
}

void GetBackGroup::Hide() {
    setLive(false);
    _canvasGroup->SetAlpha(0);
    // The decline button is switched off separately, so that the next fade-in starts without it.
    _noThanksButton->Object()->SetActive(false);
}

Tween GetBackGroup::ShowTween(int amount, float seconds) {
    _coinAmount->SetText(FormatText("+{0}", amount));
    // Touches stay off during the fade, so a tap on a half-visible offer does nothing.
    setLive(false);
    const Ref<CanvasGroup> group = _canvasGroup;
    return Tween::Property<float>(
               group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1, seconds)
        .OnComplete(this, [this] {
            setLive(true);
            showNoThanksLaterAsync().Forget();
        });
}

Observable<> GetBackGroup::OnClickNoThanksAsObservable() const {
    const Ref<RewardButton> reward = _rewardButton;
    // The test runs at the moment of the click, so a decline is dropped during an ad and passes
    // again after it.
    return _noThanksButton->OnClick.Where([reward] { return !reward->Button()->IsShowingAd(); });
}

void GetBackGroup::setLive(bool isLive) {
    _canvasGroup->SetInteractable(isLive);
    _canvasGroup->SetBlocksPointer(isLive);
}

Task<> GetBackGroup::showNoThanksLaterAsync() {
    co_await Delay(RemoteConfigManager::LoadRemoteData().CancelDelay);
    _noThanksButton->Object()->SetActive(true);
}

} // namespace Pellbrook::Robbery
