/*
 * Creation makes the picture transparent and deactivates its object; `Show` must activate the
 * object again before the fade to full opacity.
 */
#include "services/startup/ui_completed_form.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace Pellbrook {

void UICompletedForm::Show(float fadeTime) {
    Object()->SetActive(true);
    UiTween::Fade(_completedForm, 1, fadeTime);
}

void UICompletedForm::OnCreate() {
    _completedForm->SetTint(Colors::White.WithAlpha(0));
    Object()->SetActive(false);
}

} // namespace Pellbrook
