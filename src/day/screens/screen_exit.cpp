#include "day/screens/screen_exit.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace Pellbrook {

Task<> FadeOutScreenAsync(ObjectRef screen) {
    constexpr float FadeTime = 0.18f;
    const Ref<CanvasGroup> group = screen->Get<CanvasGroup>() ? screen->Get<CanvasGroup>() : screen->Add<CanvasGroup>();
    group->SetInteractable(false);
    co_await UiTween::Fade(group, 0, FadeTime).Eased(Ease::InQuad);
    screen->SetActive(false);
    group->SetAlpha(1);
    group->SetInteractable(true);
}

} // namespace Pellbrook
