#pragma once

#include "engine/physics/simulation.h"
#include "engine/scene/component.h"

namespace Engine {

class Collider;

struct WheelColliderFields {
    float _radius = 0.5f;
    float _travel = 0.25f; ///< How far the suspension gives, up and down.
    float _grip = 1.5f;    ///< The most force the tyre passes on, as a multiple of its load.
};

/// A sprung wheel that carries the rigid body above it over still colliders. Its object stands at the hub of the
/// vehicle at rest, facing +Z: the springs tune themselves to the body's mass.
class WheelCollider : public Authored<WheelColliderFields> {
public:
    float SteerAngle = 0;  ///< Degrees, positive to the right.
    float MotorTorque = 0; ///< Newton metres, positive forwards.
    float BrakeTorque = 0; ///< It holds against a motor torque that is smaller.

    /// Where the visible wheel belongs: sprung, steered and rolled.
    Pose WorldPose() const;

private:
    friend class MovingBody;

    struct Push {
        Vec3 Impulse;
        Vec3 Point;
    };

    /// The part of the body that one wheel answers for.
    struct Share {
        float Fraction = 0;
        float Mass = 0;
        float Weight = 0;
    };

    /// What the spring and the tyre do to the body in this step, with the hub's rest position at `rest`.
    std::array<Push, 2> step(const SimulatedBody& body, Pose rest, Share share, std::span<const Ref<Collider>> ground);
    std::optional<SurfaceHit> findGround(Pose rest, std::span<const Ref<Collider>> ground);
    Push gripGround(const SimulatedBody& body, Quat rotation, const SurfaceHit& contact, float load, float fraction);

    float _lift = 0; ///< Of the hub above its rest position.
    float _rollAngle = 0;
};

} // namespace Engine
