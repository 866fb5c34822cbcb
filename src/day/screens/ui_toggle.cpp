/*
 * Keeps `_isOn` and shows the image that matches it. A click flips the state through Show and then
 * reports it; calling Show directly reports nothing.
 */
#include "day/screens/ui_toggle.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Pellbrook {

void UIToggle::Show(bool isOn) {
    _isOn = isOn;
    _imageOn->SetEnabled(isOn);
    _imageOff->SetEnabled(!isOn);
    Object()->SetActive(true);
}

void UIToggle::OnCreate() {
    Show(_isOn);
    _button->OnClick.Subscribe(this, [this] { flip(); });
}

void UIToggle::flip() {
    Show(!_isOn);
    if (OnToggle) {
        OnToggle(_isOn);
    }
}

} // namespace Pellbrook
