/*
 * Reports presses and releases only while clickable. The table answers through `TouchStart` and
 * `TouchEnd`, so the buzz and the sinking happen just for the button it accepts.
 */
#include "forecourt/coming/gas_button.h"

#include "core/localization/localization_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "services/device/haptics.h"

namespace Pellbrook::Coming {
namespace {

constexpr float PressSeconds = 0.2f;

} // namespace

void GasButton::OnCreate() {
    StartPos = Object()->LocalPosition();
    _text->SetText(Localize(_key));
}

void GasButton::TouchStart() {
    Haptics::Play(HapticPattern::MediumImpact);
}

void GasButton::TouchEnd() {
    // Measured from the place kept at creation, so a second release does not sink it deeper.
    Tween::LocalMove(Object(), StartPos + PressedOffset, PressSeconds);
}

void GasButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (IsClickable) {
        OnTouchDown.Emit(this);
    }
}

void GasButton::OnPointerUp(const PointerEvent& /*event*/) {
    if (IsClickable) {
        OnTouchUp.Emit(this);
    }
}

} // namespace Pellbrook::Coming
