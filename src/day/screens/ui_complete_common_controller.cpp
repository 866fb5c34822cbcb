/*
 * Runs one showing of the result screen, from opening to fade-out. ShowAsync reveals the gauge and
 * then the plain claim button, and waits for `_shouldClose`, which both ways of paying set at
 * their end: the plain claim, and the ad button's report of an earned reward. `_isBusy` keeps the
 * two from both paying. The gauge stands still from an accepted ad click until the ad is reported,
 * so the amount on the button is the amount paid.
 */
#include "day/screens/ui_complete_common_controller.h"

#include "core/save/player_data.h"
#include "day/screens/screen_exit.h"
#include "day/screens/ui_acquired.h"
#include "day/screens/ui_complete_common_gauge.h"
#include "day/screens/ui_reward_button.h"
#include "engine/base/text_format.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_readying.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_manager.h"
#include "services/device/haptics.h"
#include "services/tuning/remote_config_manager.h"

#include <limits>

namespace Pellbrook {
namespace {

constexpr const char* Placement = "result_multiplier";
constexpr float GaugeDelay = 0.7f;
constexpr float GaugeGrowTime = 0.3f;
constexpr float ClaimGrowTime = 0.5f;
constexpr float CountUpTime = 0.5f;
constexpr float LingerTime = 0.5f;

void growIn(ObjectRef object, float seconds) {
    object->SetActive(true);
    object->SetLocalScale(0);
    Tween::Scale(object, 1, seconds);
}

} // namespace

Task<> UICompleteCommonController::ShowAsync(std::string title, int winMaterialNum) {
    open(std::move(title), winMaterialNum);
    co_await Delay(GaugeDelay);
    growIn(_rewardGauge->Object(), GaugeGrowTime);
    _rewardGauge->Play();
    // Counted from the gauge's start, not from the opening: a configured delay of 2 brings the
    // claim button in at 2.7 seconds. A reward earned sooner still closes the screen only after
    // this delay.
    co_await Delay(RemoteConfigManager::LoadRemoteData().DayCompleteCancelDelay);
    growIn(_winButton->Object(), ClaimGrowTime);

    co_await WaitUntil([this] { return _shouldClose; });
    _rewardGauge->Stop();
    co_await FadeOutScreenAsync(Object());
    // An earned reward leaves the ad button switched off; this switches it on for the next
    // showing.
    _winRewardButton->CancelIfNeed();
}

Task<> UICompleteCommonController::GiveAndPlayMaterial(Vec3 fromPos, int winCoinNum) {
    // Read before the coins are added, because the counter starts from it: 120 coins and 30 won
    // count from 120 to 150. The record changes before the animation, not after it.
    const int countBefore = PlayerData::Data().CoinCount;
    PlayerData::Data().AddCoins(winCoinNum);
    co_await _acquired->PlayAsync(fromPos, _coin->Position());
    UIAcquired::PlayHaptic();
    co_await UIAcquired::PlayCountUpAsync(_coinText, countBefore, PlayerData::Data().CoinCount, CountUpTime);
    co_await Delay(LingerTime);
}

void UICompleteCommonController::OnCreate() {
    Object()->SetActive(false);
    _winButton->OnClick.Subscribe(this, [this] { claimAsync().Forget(); });
    _winRewardButton->Setup(
        Placement, [this] { return acceptRewardClick(); },
        [this](bool isRewarded) { onRewardCloseAsync(isRewarded).Forget(); });
}

void UICompleteCommonController::OnUpdate() {
    _rewardButtonText->SetText(std::to_string(multipliedAmount()));
}

void UICompleteCommonController::open(std::string title, int winMaterialNum) {
    // The same screen can be shown again, so the last payment's flags must not close this showing
    // or block its buttons.
    _shouldClose = false;
    _isBusy = false;
    _winCoinNum = winMaterialNum;
    _winButton->Object()->SetActive(false);
    _rewardGauge->Object()->SetActive(false);
    _winRewardButton->LogName = Placement;

    _titleText->SetText(std::move(title));
    _amountText->SetText(FormatText("+{0}", _winCoinNum));
    _coinText->SetText(std::to_string(PlayerData::Data().CoinCount));
    _winButtonText->SetText(std::to_string(_winCoinNum));
    _rewardButtonText->SetText(std::to_string(_winCoinNum));
    // The gauge and the buttons pop up later; their pictures are painted while the screen fades in.
    CanvasReadying::Ready(*Object());
    Object()->SetActive(true);
    Haptics::Play(HapticPattern::Success);
}

void UICompleteCommonController::ReadyAhead(std::string title) {
    _titleText->SetText(std::move(title));
    CanvasReadying::Ready(*Object());
}

// Multiplies in 64 bits and caps the result, so a billion coins at factor 4 give 2147483647
// instead of overflowing. The factor is 0 before the first swing and counts as 1 here.
int UICompleteCommonController::multipliedAmount() const {
    const std::int64_t product = std::int64_t{_winCoinNum} * std::max(_rewardGauge->Factor, 1);
    return static_cast<int>(std::min<std::int64_t>(product, std::numeric_limits<int>::max()));
}

Task<> UICompleteCommonController::claimAsync() {
    // While an ad is showing its reward may still come, and a claim now would pay as well.
    if (_isBusy || _winRewardButton->IsShowingAd()) {
        co_return;
    }
    // Set before the first wait, since more clicks can arrive while the coins fly. Cancelling then
    // keeps a pending ad from opening after the claim.
    _isBusy = true;
    _winRewardButton->CancelIfNeed();
    co_await GiveAndPlayMaterial(_winButton->Object()->Position(), _winCoinNum);
    AnalyticsManager::Instance().LogDayResult(_winCoinNum);
    _shouldClose = true;
}

// Asked at each click the ad button takes, before any ad. Stopping the gauge here fixes the factor
// that onRewardCloseAsync pays.
bool UICompleteCommonController::acceptRewardClick() {
    if (_isBusy || !_rewardGauge->IsSwinging()) {
        return false;
    }
    _rewardGauge->Stop();
    return true;
}

Task<> UICompleteCommonController::onRewardCloseAsync(bool isRewarded) {
    if (!isRewarded) {
        _rewardGauge->Play();
        co_return;
    }
    // The ad no longer counts as showing by now, so this flag alone holds off the claim button.
    _isBusy = true;
    const int winNum = multipliedAmount();
    _amountText->SetText(FormatText("+{0}", winNum));
    co_await GiveAndPlayMaterial(_winRewardButton->Object()->Position(), winNum);
    AnalyticsManager::Instance().LogDayResultMultiplier(winNum);
    _shouldClose = true;
}

} // namespace Pellbrook
