/*
 * Turns pointer events into clicks and into a press depth that a damped spring moves. Pointer down
 * sets the depth to 1 at once, while release just clears the flag and leaves the way back to the
 * updates. A click asks TakesClicks afresh, so a button switched off since the press emits
 * nothing.
 */
#include "engine/ui/button.h"

#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

namespace {

constexpr float SpringStiffness = 900;
constexpr float SpringDamping = 24;
constexpr float LongestSpringStep = 1.0f / 50;
constexpr float RestingSwing = 0.01f;

} // namespace

bool Button::TakesClicks() const {
    // Starts at the button's own object, so a group beside it counts too.
    for (ObjectRef object = Object(); object; object = object->Parent()) {
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
            group && group->IsEnabled() && !group->IsInteractable()) {
            return false;
        }
    }
    return IsLive() && _isInteractable;
}

void Button::OnDisable() {
    _isPressed = false;
    _pressDepth = 0;
    _pressSpeed = 0;
}

void Button::OnUpdate() {
    const float target = _isPressed ? 1 : 0;
    if (std::abs(target - _pressDepth) + std::abs(_pressSpeed) < RestingSwing) {
        _pressDepth = target;
        return;
    }
    // The cap keeps the spring stable: with steps of 0.05 s its swing would grow instead of dying
    // down.
    const float step = std::min(Time::UnscaledDelta(), LongestSpringStep);
    _pressSpeed += (SpringStiffness * (target - _pressDepth) - SpringDamping * _pressSpeed) * step;
    // Uses the speed just updated. Released at depth 1, a step of 0.02 s gives speed -18 and depth
    // 0.64.
    _pressDepth += _pressSpeed * step;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    // It sinks at once, so that even a tap within one frame is seen.
    _isPressed = TakesClicks();
    _pressDepth = _isPressed ? 1 : _pressDepth;
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    _isPressed = false;
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    if (TakesClicks()) {
        OnClick.Emit();
    }
}

} // namespace Engine
