/*
 * Turns finger drags into signed angles about the wheel's middle. A press stores the finger's
 * place in Handle; each drag emits the angle from Handle to the new place and then moves Handle
 * there, so the angles are steps and not totals. The touch state goes out separately, once a
 * frame.
 */
#include "forecourt/gasdelivery/steering_rotator.h"

#include "engine/ui/hit_area.h"
#include "engine/ui/rect_transform.h"

namespace Pellbrook::GasDelivery {
namespace {

constexpr float NoLength = 1e-15f;

} // namespace

void SteeringRotator::OnCreate() {
    Self = Object()->Get<RectTransform>();
    Collider = Object()->Get<HitArea>();
    Center = Vec2(Object()->Position());
}

void SteeringRotator::OnUpdate() {
    OnTouched.Emit(IsTouched);
}

void SteeringRotator::OnPointerDown(const PointerEvent& event) {
    IsTouched = true;
    Handle = event.Position;
}

void SteeringRotator::OnPointerUp(const PointerEvent& /*event*/) {
    IsTouched = false;
    Object()->SetLocalRotation(Quat());
}

float SteeringRotator::radius() const {
    return Self->Size().x / 2;
}

float SteeringRotator::AngleBetween(Vec2 from, Vec2 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < NoLength) {
        return 0;
    }
    // Rounding can push the quotient slightly past 1, where acos would give NaN.
    const float angle = Degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    // The cross product gives the sign: from (1, 0) to (0, 1) it is 1, so the result is +90, and
    // the other way round -90.
    return from.x * to.y - to.x * from.y < 0 ? -angle : angle;
}

// The finger is held to a square round the middle, so that a drag far outside still turns the wheel gently.
void SteeringRotator::OnDrag(const PointerEvent& event) {
    const float reach = radius();
    const Vec2 point = glm::clamp(event.Position, Center - reach, Center + reach);
    OnRotate.Emit(AngleBetween(Handle - Center, point - Center));
    Handle = point;
}

} // namespace Pellbrook::GasDelivery
