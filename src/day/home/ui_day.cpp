/*
 * Shows and hides the home screen and passes its button clicks on to the callbacks given to Setup.
 * _isShowing records whether the screen is in view, which decides if ShowAsync and HideAsync have
 * an animation to play.
 */
#include "day/home/ui_day.h"

#include "core/helpers/animator_extensions.h"
#include "core/localization/localization_manager.h"
#include "day/screens/ui_setting.h"
#include "engine/base/text_format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Pellbrook::Day {

void UIDay::Setup(Callback onStartClick, Callback onUpgradeClick, Callback onSignboardClick, Callback onSettingClick) {
    _onStartClick = std::move(onStartClick);
    _onUpgradeClick = std::move(onUpgradeClick);
    _onSignboardClick = std::move(onSignboardClick);
    _onSettingClick = std::move(onSettingClick);
}

Task<> UIDay::ShowAsync(int day) {
    Object()->SetActive(true);
    _upgradeButton->Object()->SetActive(true);
    _signboardButton->Object()->SetActive(true);
    _dayText->SetText(FormatText(Localize("COMMON_DAY"), day));
    // The day's text is refreshed even when the screen is already up; only the animation is
    // skipped.
    if (!_isShowing) {
        co_await AnimatorExtensions::PlayAsync(_animator, "Show");
    }
    // Set only when the animation has ended, so wait for ShowAsync before calling HideAsync.
    _isShowing = true;
}

Task<> UIDay::HideAsync() {
    if (_isShowing) {
        Object()->SetActive(true);
        co_await AnimatorExtensions::PlayAsync(_animator, "Hide");
    }
    _isShowing = false;
}

void UIDay::Hide() {
    Object()->SetActive(false);
    _isShowing = false;
}

Task<> UIDay::ShowSetting() {
    _settingUi->Show();
    co_await WaitWhile([this] { return _settingUi->IsShowing(); });
}

void UIDay::OnCreate() {
    // Both buttons stay off until the first ShowAsync switches them on.
    _upgradeButton->Object()->SetActive(false);
    _signboardButton->Object()->SetActive(false);

    const auto bind = [this](Ref<Button> button, Callback UIDay::* callback) {
        button->OnClick.Subscribe(this, [this, callback] {
            // The callback is looked up at the click, so buttons can be bound before Setup has
            // run; calling an empty std::function would throw.
            if (this->*callback) {
                (this->*callback)();
            }
        });
    };
    bind(_startButton, &UIDay::_onStartClick);
    bind(_upgradeButton, &UIDay::_onUpgradeClick);
    bind(_signboardButton, &UIDay::_onSignboardClick);
    bind(_settingButton, &UIDay::_onSettingClick);
}

} // namespace Pellbrook::Day
