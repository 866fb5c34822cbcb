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

/// A rectangle that is scaled to nothing, about to pop up, neither shows nor catches the pointer.
bool isScaledToNothing(const SceneObject& object) {
    return object.LocalScale().x == 0 || object.LocalScale().y == 0;
}

bool isWalked(const SceneObject& object) {
    return object.IsActive() && !isScaledToNothing(object);
}

void walk(const SceneObject& object, InheritedLook look, const Visit& visit, bool isWhole) {
    if (isWhole ? isScaledToNothing(object) : !isWalked(object)) {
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

namespace {

using Catches = std::function<bool(const RectTransform&)>;

// The walk above turned round: children from the last, then their parent. A group that lets the pointer through does
// so for all below it.
const RectTransform* topCatching(const SceneObject& object, const Catches& catches) {
    if (!isWalked(object)) {
        return nullptr;
    }
    if (const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
        group && group->IsEnabled() && !group->BlocksPointer()) {
        return nullptr;
    }
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        // What is switched off catches nothing, which is found before looking through its components for a canvas.
        if (const ObjectRef child = object.Child(index); isWalked(*child) && !child->Get<Canvas>()) {
            if (const RectTransform* found = topCatching(*child, catches)) {
                return found;
            }
        }
    }
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    return rect && catches(*rect) ? rect.Get() : nullptr;
}

} // namespace

const RectTransform* TopCatchingRectangle(const Canvas& canvas, const Catches& catches) {
    return topCatching(*canvas.Object(), catches);
}

} // namespace Engine
