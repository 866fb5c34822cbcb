/*
 * Keeps the motion that the game gives a body until `MovingBody` takes it into the next step.
 * Becoming kinematic, frozen or disabled clears that motion.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/runtime/time.h"
#include "engine/scene/roster.h"

namespace Engine {

void RigidBody::SetKinematic(bool isKinematic) {
    _isKinematic = isKinematic;
    if (isKinematic) {
        halt();
    }
}

void RigidBody::Freeze() {
    _isFrozen = true;
    halt();
}

void RigidBody::AddImpulse(Vec3 impulse) {
    if (IsFree()) {
        // An impulse of 10 Ns on 2 kg adds 5 m/s at once.
        _velocity += impulse / _mass;
    }
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point) {
    if (IsFree()) {
        // Stored as the impulse that the force gives over one step.
        _pushes.push_back({force * Time::FixedStep, point});
    }
}

void RigidBody::OnEnable() {
    Service<PhysicsWorld>();
    Roster<RigidBody>::Join(this);
}

void RigidBody::OnDisable() {
    Roster<RigidBody>::Leave(this);
    halt();
}

void RigidBody::halt() {
    _velocity = {};
    _angularVelocity = {};
    _pushes.clear();
}

} // namespace Engine
