/*
 * Offers one entry of _settings and turns its model until the offer ends. ShowAsync waits for
 * _shouldClose, which is raised either by decline or by an ad that earned its reward.
 */
#include "day/home/ui_freward.h"

#include "core/save/player_data.h"
#include "day/screens/ui_reward_button.h"
#include "engine/ui/button.h"
#include "services/tuning/remote_config_manager.h"

namespace Pellbrook::Day {
namespace {

constexpr float FirstAngle = -30;
constexpr float DegreesPerSecond = 30;

} // namespace

Task<> UIFReward::ShowAsync(FReward::FRewardType type) {
    _shouldClose = false;
    _setting.reset();
    // Runs through the whole list without stopping at the match, so that a model left on by an
    // earlier offer is switched off.
    for (const Setting& setting : _settings) {
        setting.Model->SetActive(false);
        if (setting.Type == type) {
            _setting = setting;
        }
    }
    if (!_setting) {
        co_return;
    }
    Object()->SetActive(true);
    _setting->Model->SetActive(true);
    turnTo(FirstAngle);
    _rewardButton->LogName = _setting->LogText;
    _closeButton->Object()->SetActive(false);

    // The offer cannot be declined until this delay has passed.
    co_await Delay(RemoteConfigManager::LoadRemoteData().CancelDelay);
    _closeButton->Object()->SetActive(true);
    co_await WaitUntil([this] { return _shouldClose; });
    Hide();
}

void UIFReward::Hide() {
    _rewardButton->CancelIfNeed();
    Object()->SetActive(false);
}

void UIFReward::OnCreate() {
    _closeButton->OnClick.Subscribe(this, [this] { decline(); });
    _rewardButton->Setup("freward", [] { return true; }, [this](bool isRewarded) { onRewardClose(isRewarded); });
    Object()->SetActive(false);
}

void UIFReward::OnUpdate() {
    // Starts at -30 degrees and falls by 30 a second: -60 after one second, a full turn in twelve.
    turnTo(_rotationY - DegreesPerSecond * Time::Delta());
}

void UIFReward::decline() {
    // The close button does nothing while an ad is showing.
    if (!_rewardButton->IsShowingAd()) {
        _rewardButton->CancelIfNeed();
        _shouldClose = true;
    }
}

void UIFReward::onRewardClose(bool isRewarded) {
    // An ad that earned no reward leaves the offer open for another try.
    if (!isRewarded || !_setting) {
        return;
    }
    std::vector<FReward::FRewardType>& unlocked = PlayerData::Data().UnlockedFRewards;
    // Keeps each type in the list at most once.
    if (std::ranges::count(unlocked, _setting->Type) == 0) {
        unlocked.push_back(_setting->Type);
    }
    _shouldClose = true;
}

void UIFReward::turnTo(float degrees) {
    _rotationY = degrees;
    _modelContainer->SetLocalEuler({0, degrees, 0});
}

} // namespace Pellbrook::Day
