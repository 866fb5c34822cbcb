/*
 * Fades a black image in and out over the scene; only the fade-out enables the image, so a fade-in
 * shows nothing unless a fade-out came first.
 */
#include "day/ui_transition.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Pellbrook::Day {

void UITransition::OnCreate() {
    _blackScreen->SetEnabled(false);
}

Task<> UITransition::ShowFadeoutAsync(float duration) {
    _blackScreen->SetEnabled(true);
    co_await UiTween::Fade(_blackScreen, 1, duration).Eased(Ease::Linear);
}

Task<> UITransition::ShowFadeinAsync(float duration) {
    co_await UiTween::Fade(_blackScreen, 0, duration).Eased(Ease::Linear);
    _blackScreen->SetEnabled(false);
}

} // namespace Pellbrook::Day
