/*
 * Fades a screen and the canvases below it together, using a CanvasGroup on each, which is added
 * where it is missing.
 */
#include "day/screens/screen_exit.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Pellbrook {
namespace {

constexpr float FadeTime = 0.18f;

/// One for each canvas, since a group does not reach into a canvas below it.
std::vector<Ref<CanvasGroup>> groupsOf(ObjectRef screen) {
    std::vector<ObjectRef> layers{screen};
    for (const Ref<Canvas>& canvas : screen->GetAllInChildren<Canvas>()) {
        // The screen is already first in the list, and its own canvas must not add it twice.
        if (canvas->Object() != screen) {
            layers.push_back(canvas->Object());
        }
    }
    std::vector<Ref<CanvasGroup>> groups;
    for (const ObjectRef& layer : layers) {
        const Ref<CanvasGroup> group = layer->Get<CanvasGroup>();
        groups.push_back(group ? group : layer->Add<CanvasGroup>());
    }
    return groups;
}

} // namespace

Task<> FadeOutScreenAsync(ObjectRef screen) {
    const auto show = [groups = groupsOf(screen)](float alpha, bool isInteractable) {
        for (const Ref<CanvasGroup>& group : groups) {
            group->SetAlpha(alpha);
            group->SetInteractable(isInteractable);
        }
    };
    show(1, false);
    // With InQuad the fade starts slowly: halfway, at 0.09 seconds, alpha is still 0.75.
    co_await Tween::Value(screen, 1.0f, 0, FadeTime, [show](float alpha) { show(alpha, false); }).Eased(Ease::InQuad);
    screen->SetActive(false);
    // Restored only after the screen is off, so it does not flash up again.
    show(1, true);
}

} // namespace Pellbrook
