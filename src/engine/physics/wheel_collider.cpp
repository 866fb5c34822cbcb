/*
 * Works out what one sprung wheel does to its body in a physics step. A ray along the suspension
 * finds the ground, a damped spring pushes along the contact normal, and the tyre works against
 * slip. The order matters: the ground search stores the lift that the spring reads, and the
 * spring's load then limits the grip. The two pushes are returned as impulses, while lift and roll
 * angle stay behind for the visible wheel's pose.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float SpringRate = 2 * Pi * 1.5f; // rad/s
constexpr float DampingRatio = 0.6f;
/// Tyre forces act at this share of the way from the centre of mass to the road: the body leans, but never tips over.
constexpr float Lean = 0.2f;
/// How much more than its share of a slip each tyre stops in one step. From 2 on, the body would shake.
constexpr float Bite = 1.5f;

} // namespace

Pose WheelCollider::WorldPose() const {
    return {Object()->Position() + Object()->Up() * _lift,
            Object()->Rotation() * FromEuler({_rollAngle, SteerAngle, 0})};
}

std::array<WheelCollider::Push, 2> WheelCollider::step(const SimulatedBody& body, Pose rest, Share share,
                                                       std::span<const Ref<Collider>> ground) {
    const std::optional<SurfaceHit> contact = findGround(rest, ground);
    if (!contact) {
        return {};
    }
    const float sinking = -glm::dot(body.VelocityAt(contact->Point), contact->Normal);
    // A damped spring scaled by mass. At rest height and without sinking it adds nothing, so the
    // load is just the wheel's share of the weight.
    const float spring = share.Mass * SpringRate * (SpringRate * _lift + 2 * DampingRatio * sinking);
    const float load = std::max(0.0f, share.Weight + spring);
    return {Push{contact->Normal * (load * Time::FixedStep), contact->Point},
            gripGround(body, rest.Rotation, *contact, load, share.Fraction)};
}

std::optional<SurfaceHit> WheelCollider::findGround(Pose rest, std::span<const Ref<Collider>> ground) {
    const Vec3 up = rest.Rotation * Axis::Up;
    const Ray probe{rest.Position + up * _travel, -up};
    float reach = 2 * _travel + _radius;
    std::optional<SurfaceHit> nearest;
    for (const Ref<Collider>& collider : ground) {
        if (!PassesNear(probe, reach, 0, collider->WorldBounds())) {
            continue;
        }
        if (const std::optional<SurfaceHit> hit = CastRay(probe, reach, collider->WorldSolid())) {
            reach = hit->Distance;
            nearest = hit;
        }
    }
    // With a radius of 0.5 and a travel of 0.25, ground at 0.75 gives no lift. Finding none leaves
    // the reach at 1 and lets the wheel hang at -0.25.
    _lift = std::min(_travel, _travel + _radius - reach);
    return nearest;
}

WheelCollider::Push WheelCollider::gripGround(const SimulatedBody& body, Quat rotation, const SurfaceHit& contact,
                                              float load, float fraction) {
    const Vec3 axle = rotation * AngleAxis(SteerAngle, Axis::Up) * Axis::Right;
    const Vec3 heading = Normalized(glm::cross(axle, contact.Normal));
    if (heading == Vec3(0)) {
        return {};
    }
    const Vec3 side = glm::cross(contact.Normal, heading);
    const float centerHeight = glm::dot(body.CenterOfMass() - contact.Point, contact.Normal);
    // With the centre of mass 1 m above the contact, the force acts 0.8 m above the road.
    const Vec3 anchor = contact.Point + contact.Normal * (centerHeight * (1 - Lean));
    const Vec3 velocity = body.VelocityAt(anchor);
    _rollAngle = Wrap(_rollAngle + Degrees(glm::dot(velocity, heading) * Time::FixedStep / _radius), 360);

    const auto impulseToStop = [&](Vec3 along) {
        return -glm::dot(velocity, along) * body.MassFeltAt(anchor, along) * fraction * Bite;
    };
    const float drive = MotorTorque / _radius * Time::FixedStep;
    const float brake = std::abs(BrakeTorque) / _radius * Time::FixedStep;
    const float grip = _grip * load * Time::FixedStep;
    // Without torque or brake the range is zero and the wheel rolls freely. A drive of 10 against
    // a brake of 15 allows -5 to 25, which includes the zero needed to stand still.
    const float forwards = std::clamp(impulseToStop(heading), drive - brake, drive + brake);
    return {heading * std::clamp(forwards, -grip, grip) + side * std::clamp(impulseToStop(side), -grip, grip), anchor};
}

} // namespace Engine
