/*
 * Subscribes a selection pulse to the clicks of the button on its own object, if any.
 */
#include "day/screens/ui_haptic_button.h"

#include "engine/ui/button.h"
#include "services/device/haptics.h"

namespace Pellbrook {

void UIHapticButton::OnFirstFrame() {
    if (const Ref<Button> button = Object()->Get<Button>()) {
        button->OnClick.Subscribe(this, [] { Haptics::Play(HapticPattern::Selection); });
    }
}

} // namespace Pellbrook
