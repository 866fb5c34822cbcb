#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace Engine {

class Camera;

/// What the finger did to an object. Points are screen pixels.
struct PointerEvent {
    Vec2 Position{};
    Vec2 Delta{}; ///< The movement since the last drag event; zero in other events.
    Vec2 PressPosition{};
    Ref<Camera> SeenThrough; ///< None on an overlay canvas.
};

/// Makes a component hear the pointer: `class Key : public Component, public PointerHandler`.
///
/// On an object with a rectangle, that rectangle catches the pointer. A touch on a collider or a `HitArea` goes to
/// the nearest object at or above it that has a live handler.
class PointerHandler {
public:
    PointerHandler();
    virtual ~PointerHandler() = default;

    /// The finger has come down on it, or slid onto it.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// The finger has moved far enough from where it came down. A drag event follows at once.
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    /// Drags and the lift go to the pressed object wherever the finger is.
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the lift, when that was over the pressed object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

} // namespace Engine
