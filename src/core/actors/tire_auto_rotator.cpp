#include "core/actors/tire_auto_rotator.h"

namespace Pellbrook {
namespace {

constexpr float LeastTravel = 1e-5f;
constexpr float GreatestSteering = 90;

Vec3 onGround(Vec3 point) {
    return {point.x, 0, point.z};
}

} // namespace

void TireAutoRotatorForMotorcycle::OnFirstFrame() {
    if (_tire) {
        _previousPosition = onGround(_tire->Position());
    }
}

void TireAutoRotatorForMotorcycle::OnUpdate() {
    if (!_tire) {
        return;
    }
    const Vec3 position = onGround(_tire->Position());
    const Vec3 travel = position - _previousPosition;
    if (glm::length(travel) < LeastTravel) {
        return;
    }
    if (const float radius = _radius * _tire->WorldScale().x; radius != 0) {
        _tire->Rotate({Degrees(glm::length(travel) / radius), 0, 0});
    }
    steer(travel);
    _previousPosition = position;
}

// The heading is read from the axle: the yaw among the Euler angles flips over whenever the roll passes a quarter turn.
void TireAutoRotator::steer(Vec3 travel) {
    const Vec3 heading = onGround(glm::cross(_tire->Right(), Axis::Up));
    const float angle = SignedAngle(heading, travel, Axis::Up);
    if (std::abs(angle) < GreatestSteering) {
        _tire->SetLocalRotation(AngleAxis(angle, Axis::Up) * _tire->LocalRotation());
    }
}

} // namespace Pellbrook
