#pragma once

#include "core/game.h"
#include "engine/reactive/subject.h"
#include "engine/ui/pointer_handler.h"

namespace Engine {
class HitArea;
class RectTransform;
} // namespace Engine

namespace Pellbrook::GasDelivery {

/// The round touch area of the steering wheel. It measures how far the finger turns about its middle.
class SteeringRotator : public Component, public PointerHandler {
public:
    /// Every frame: whether a finger is on it.
    Subject<bool> OnTouched;
    /// At every drag: the degrees turned since the last one, anticlockwise positive.
    Subject<float> OnRotate;

    Ref<HitArea> Collider;
    Ref<RectTransform> Self;
    Vec2 Center{};
    Vec2 Handle{};
    bool IsTouched = false;

    /// The signed angle from `from` to `to` about the origin, in degrees; 0 for a vector of no length.
    static float AngleBetween(Vec2 from, Vec2 to);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float radius() const;
};

} // namespace Pellbrook::GasDelivery
