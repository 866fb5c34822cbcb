#include "engine/ui/canvas_walk.h"

#include "engine/math/scalar.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

namespace {

using Visit = std::function<void(const RectTransform&, const InheritedLook&)>;

void applyPress(InheritedLook& look, const Button& button, const RectTransform& rect) {
    constexpr float Shrinking = 0.07f;
    constexpr float Darkening = 0.12f;
    const float scale = 1 - Shrinking * button.PressDepth();
    const float light = 1 - Darkening * Clamp01(button.PressDepth());
    const Vec3 center = rect.Object()->ToWorld({rect.Area().Center(), 0});
    look.Squash *= ComposeMatrix(center * (1 - scale), {}, Vec3(scale));
    look.Tint = look.Tint * Color{light, light, light, 1};
    look.IsGreyed |= !button.IsInteractable();
}

void walk(const SceneObject& object, InheritedLook look, const Visit& visit, bool isWhole) {
    // A rectangle that is scaled to nothing, about to pop up, neither shows nor catches the pointer.
    if ((!isWhole && !object.IsActive()) || object.LocalScale().x == 0 || object.LocalScale().y == 0) {
        return;
    }
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>(); group && group->IsEnabled() && !isWhole) {
        look.Tint.a *= Clamp01(group->Alpha());
        look.BlocksPointer &= group->BlocksPointer();
    }
    if (const Ref<RectTransform> rect = object.Get<RectTransform>()) {
        if (const Ref<Button> button = object.Get<Button>()) {
            applyPress(look, *button, *rect);
        }
        visit(*rect, look);
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const ObjectRef child = object.Child(index); !child->Get<Canvas>()) {
            walk(*child, look, visit, isWhole);
        }
    }
}

} // namespace

void WalkCanvas(const Canvas& canvas, const Visit& visit) {
    walk(*canvas.Object(), {}, visit, false);
}

void WalkCanvasWhole(const Canvas& canvas, const Visit& visit) {
    walk(*canvas.Object(), {}, visit, true);
}

} // namespace Engine
