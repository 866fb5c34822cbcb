/*
 * Gives the finger to the first button pressed and turns its release into a grade. `IsControlled`
 * is set here and not cleared, so presses and releases of the other buttons are ignored from then
 * on.
 */
#include "forecourt/coming/gas_selector.h"

namespace Pellbrook::Coming {

void GasSelector::OnCreate() {
    for (const Ref<GasButton>& button : Touchables()) {
        button->IsClickable = false;
        button->OnTouchDown.Subscribe(this, [this](Ref<ITouchable> touchable) { CheckTouchable(touchable); });
        button->OnTouchUp.Subscribe(this, [this](Ref<ITouchable> touchable) { ReleaseTouchable(touchable); });
    }
}

void GasSelector::MakeClickable() {
    for (const Ref<GasButton>& button : Touchables()) {
        button->IsClickable = true;
    }
}

void GasSelector::CheckTouchable(Ref<ITouchable> touchable) {
    if (std::ranges::none_of(Touchables(), [](const Ref<GasButton>& button) { return button->IsControlled; })) {
        touchable->IsControlled = true;
        touchable->TouchStart();
    }
}

void GasSelector::ReleaseTouchable(Ref<ITouchable> touchable) {
    if (touchable->IsControlled) {
        touchable->TouchEnd();
        const auto buttons = Touchables();
        const auto index = std::find(buttons.begin(), buttons.end(), touchable) - buttons.begin();
        // The array order must follow `GasKind`: the second button has index 1, and 1 + 1 = 2 is
        // `No89`.
        Kind = static_cast<GasKind>(index + 1);
    }
}

} // namespace Pellbrook::Coming
