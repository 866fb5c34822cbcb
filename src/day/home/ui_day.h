#pragma once

#include "core/game.h"

namespace Engine {
class Animator;
class Button;
class Text;
} // namespace Engine

namespace Pellbrook {
class UISetting;
}

namespace Pellbrook::Day {

struct UIDayFields {
    Ref<Button> _startButton;
    Ref<Button> _upgradeButton;
    Ref<Button> _signboardButton;
    Ref<Button> _settingButton;
    Ref<Animator> _animator; ///< With the states "Show" and "Hide".
    Ref<UISetting> _settingUi;
    Ref<Text> _dayText;
};

/// The home screen: its four buttons and the day's number.
class UIDay : public Authored<UIDayFields> {
public:
    using Callback = std::function<void()>;

    void Setup(Callback onStartClick, Callback onUpgradeClick, Callback onSignboardClick, Callback onSettingClick);

    /// Plays its animation unless it is showing already.
    Task<> ShowAsync(int day);
    /// Its object stays on, with nothing left in view.
    Task<> HideAsync();
    void Hide();

    /// Opens the settings, and ends when they are closed.
    Task<> ShowSetting();

private:
    void OnCreate() override;

    Callback _onStartClick;
    Callback _onUpgradeClick;
    Callback _onSignboardClick;
    Callback _onSettingClick;
    bool _isShowing = false;
};

} // namespace Pellbrook::Day
