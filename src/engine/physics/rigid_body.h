#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine {

struct RigidBodyFields {
    float _mass = 1; ///< Kilograms.
    bool _usesGravity = true;
    bool _isKinematic = false; ///< Moved only by its transform.
    float _drag = 0;           ///< Speed dies away at this rate each second.
    float _angularDrag = 0.05f;
    float _friction = 0.6f;
    std::optional<Vec3> _centerOfMass; ///< Local; the middle of its colliders by default.
};

/// Lets gravity and contact move an object, with the colliders on and below it as one rigid shape. Setting the
/// object's pose puts the body there and keeps its velocity.
class RigidBody : public Authored<RigidBodyFields> {
public:
    float Mass() const { return _mass; }
    void SetUsesGravity(bool usesGravity) { _usesGravity = usesGravity; }
    void SetCenterOfMass(Vec3 localPoint) { _centerOfMass = localPoint; }

    bool IsKinematic() const { return _isKinematic; }
    /// A body that becomes kinematic loses its motion.
    void SetKinematic(bool isKinematic);

    /// Holds it still for good, kinematic or not.
    void Freeze();

    /// Whether the simulation moves it.
    bool IsFree() const { return IsLive() && !_isKinematic && !_isFrozen; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = velocity; }
    Vec3 AngularVelocity() const { return _angularVelocity; } ///< Radians a second.
    void SetAngularVelocity(Vec3 velocity) { _angularVelocity = velocity; }

    /// Newton seconds, at the centre of mass.
    void AddImpulse(Vec3 impulse);

    /// Newtons, acting at a point of the world during the next physics step.
    void AddForceAt(Vec3 force, Vec3 point);

private:
    friend class MovingBody;

    struct Push {
        Vec3 Impulse;
        Vec3 Point;
    };

    void OnEnable() override;
    void OnDisable() override;
    void halt();

    Vec3 _velocity;
    Vec3 _angularVelocity;
    std::vector<Push> _pushes;
    bool _isFrozen = false;
};

} // namespace Engine
