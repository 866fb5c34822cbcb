/*
 * Wires up the settings panel once, in OnCreate, and then answers its clicks. The background and
 * the close button share onTap, which closes the about window first and the panel on the next tap.
 * The panel's own close is a fade, held in `_closing`.
 */
#include "day/screens/ui_setting.h"

#include "core/save/data_manager.h"
#include "day/screens/screen_exit.h"
#include "day/screens/ui_toggle.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_trigger.h"
#include "services/ads/consent.h"
#include "services/device/haptics.h"
#include "services/device/links.h"

namespace Pellbrook {

void UISetting::Show() {
    _isShowing = true;
    // Read at every showing, so the toggle follows the saved choice; a device without haptics gets
    // no toggle.
    if (Haptics::IsSupported()) {
        _hapticToggle->Show(DataManager::IsHapticOn());
    } else {
        _hapticToggle->Hide();
    }
    Object()->SetActive(true);
}

void UISetting::Hide() {
    Object()->SetActive(false);
    _isShowing = false;
}

void UISetting::OnCreate() {
    // Haptics and the saved data are both told, so that the two agree.
    _hapticToggle->OnToggle = [](bool isOn) {
        Haptics::SetEnabled(isOn);
        DataManager::SetIsHapticOn(isOn);
    };
    _aboutButton->OnClick.Subscribe(this, [this] { showAbout(true); });
    _privacyButton->OnClick.Subscribe(this, &Consent::ShowForm);
    connectLinks();
    _privacy->SetActive(Consent::IsGdprRegion());
    _tapTrigger->Clicked.Subscribe(this, [this] { onTap(); });
    _closeButton->OnClick.Subscribe(this, [this] { onTap(); });
    _aboutWindowTrigger->Clicked.Subscribe(this, [this] { showAbout(false); });
    showAbout(false);
    Hide();
}

void UISetting::connectLinks() {
    const auto connect = [this](Ref<Button> button, Link link) {
        // The link is captured by value, because the handler outlives this call.
        button->OnClick.Subscribe(this, [link] { OpenLink(link); });
    };
    connect(_twitterButton, Link::Twitter);
    connect(_instagramButton, Link::Instagram);
    connect(_facebookButton, Link::Facebook);
    connect(_youtubeButton, Link::Youtube);
    connect(_vexleyButton, Link::Website);
}

void UISetting::showAbout(bool isShown) {
    _isAboutShowing = isShown;
    _aboutWindow->SetActive(isShown);
}

void UISetting::onTap() {
    if (_isAboutShowing) {
        showAbout(false);
    } else if (_closing.IsDone()) {
        // Reached only when no fade is running, so repeated taps start one close. The empty task
        // of a new panel has to count as done, or the first tap would do nothing.
        _closing = closeAsync();
    }
}

Task<> UISetting::closeAsync() {
    co_await FadeOutScreenAsync(Object());
    // IsShowing stays true until the fade has ended.
    Hide();
}

} // namespace Pellbrook
