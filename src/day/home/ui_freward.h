#pragma once

#include "core/game.h"
#include "core/level/freward_type.h"

namespace Engine {
class Button;
}

namespace Pellbrook {
class UIRewardButton;
}

namespace Pellbrook::Day {

struct UIFRewardFields {
    /// One feature that can be offered.
    struct Setting {
        FReward::FRewardType Type = FReward::FRewardType::None;
        std::string LogText; ///< The ad's placement.
        ObjectRef Model;
    };

    Ref<UIRewardButton> _rewardButton;
    Ref<Button> _closeButton;
    ObjectRef _modelContainer;
    std::vector<Setting> _settings;
};

/// Offers a feature of the station for an ad, and shows it on a turntable. It starts hidden.
class UIFReward : public Authored<UIFRewardFields> {
public:
    /// Ends when the offer is closed; at once for a type without a setting. The caller saves what was unlocked.
    Task<> ShowAsync(FReward::FRewardType type);
    void Hide();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void decline();
    void onRewardClose(bool isRewarded);
    void turnTo(float degrees);

    std::optional<Setting> _setting;
    float _rotationY = 0;
    bool _shouldClose = false;
};

} // namespace Pellbrook::Day
