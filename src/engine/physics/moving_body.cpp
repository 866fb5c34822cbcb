/*
 * Carries a free body's state into its simulated double before a step and brings the result back
 * after it. `BeginStep` has to come first, since it builds the double that `Reach`, `DriveWheels`
 * and `EndStep` use. Both the game and `Show` move the object, and `_written` tells them apart: an
 * object found at any other pose was moved by the game, and that pose wins over the simulated one.
 */
#include "engine/physics/moving_body.h"

#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

constexpr float ScaleTolerance = 1e-3f;
constexpr float ReachMargin = 0.1f; // metres

Pose relativeTo(const Pose& origin, const Pose& pose) {
    const Quat inverse = glm::conjugate(origin.Rotation);
    return {inverse * (pose.Position - origin.Position), inverse * pose.Rotation};
}

} // namespace

void MovingBody::BeginStep(Simulation& simulation, std::span<const Ref<Collider>> colliders) {
    const Pose pose = objectPose();
    if (!_simulated || pose != _written) {
        _current = _shown = _written = pose;
        if (_simulated) {
            _simulated->Place(pose);
        }
    }
    // The tolerance is relative: from a scale of (1, 1, 1) a change of more than about 0.0017
    // counts. A rebuild has to precede the velocities below, because a new double starts at rest.
    const bool isRescaled = glm::distance(_scale, _body->Object()->WorldScale()) > ScaleTolerance * glm::length(_scale);
    if (!_simulated || isRescaled || !std::ranges::equal(colliders, _colliders) || currentSettings() != _settings) {
        _colliders.assign(colliders.begin(), colliders.end());
        rebuild(simulation);
    }

    _simulated->SetGravity(_body->_usesGravity);
    // Setting a velocity wakes the double, so an unchanged one is left alone and a resting body
    // can stay asleep.
    if (_body->_velocity != _simulated->Velocity()) {
        _simulated->SetVelocity(_body->_velocity);
    }
    if (_body->_angularVelocity != _simulated->AngularVelocity()) {
        _simulated->SetAngularVelocity(_body->_angularVelocity);
    }
    for (const RigidBody::Push& push : std::exchange(_body->_pushes, {})) {
        _simulated->Push(push.Impulse, push.Point);
    }
}

Bounds MovingBody::Reach() const {
    const float reach = _radius + glm::length(_simulated->Velocity()) * Time::FixedStep + ReachMargin;
    return {_current.Position - reach, _current.Position + reach};
}

void MovingBody::DriveWheels(std::span<const Ref<Collider>> ground) {
    std::vector<Ref<WheelCollider>> wheels = _wheels;
    std::erase_if(wheels, [](const Ref<WheelCollider>& wheel) { return !wheel || !wheel->IsLive(); });
    // All wheels are measured before any pushes, or the first would turn the body for the others.
    std::vector<WheelCollider::Push> pushes;
    for (const Ref<WheelCollider>& wheel : wheels) {
        // Four live wheels under 1200 kg carry 300 kg each. With none left the loop does not run,
        // so nothing is divided by zero.
        const float fraction = 1 / static_cast<float>(wheels.size());
        const float mass = _body->Mass() * fraction;
        const WheelCollider::Share share{fraction, mass, _body->_usesGravity ? mass * Simulation::Gravity : 0};
        // The wheel's transform follows the shown pose, which may lag behind the simulated one, so
        // its offset is taken from the former and applied to the latter.
        const Pose local = relativeTo(_written, {wheel->Object()->Position(), wheel->Object()->Rotation()});
        const Pose rest{_current.Position + _current.Rotation * local.Position, _current.Rotation * local.Rotation};
        std::ranges::copy(wheel->step(*_simulated, rest, share, ground), std::back_inserter(pushes));
    }
    for (const WheelCollider::Push& push : pushes) {
        _simulated->Push(push.Impulse, push.Point);
    }
}

void MovingBody::EndStep() {
    _body->_velocity = _simulated->Velocity();
    _body->_angularVelocity = _simulated->AngularVelocity();
    _previous = std::exchange(_current, _simulated->GetPose());
    Show(1);
}

void MovingBody::Show(float fraction) {
    // A pose that the game has set is left standing here, for `BeginStep` to carry into the
    // simulation.
    if (!_body || !_body->IsFree() || objectPose() != _written) {
        return;
    }
    const Pose pose{Lerp(_previous.Position, _current.Position, fraction),
                    _previous.Rotation == _current.Rotation ? _current.Rotation
                                                            : Nlerp(_previous.Rotation, _current.Rotation, fraction)};
    if (std::exchange(_shown, pose) != pose) {
        _body->Object()->SetPosition(pose.Position);
        _body->Object()->SetRotation(pose.Rotation);
        // Read back rather than copied from `pose`: any rounding in the object's transform would
        // otherwise pass for a move by the game.
        _written = objectPose();
    }
}

Pose MovingBody::objectPose() const {
    return {_body->Object()->Position(), _body->Object()->Rotation()};
}

BodySettings MovingBody::currentSettings() const {
    return {_body->_mass, _body->_centerOfMass, _body->_friction, _body->_drag, _body->_angularDrag};
}

void MovingBody::rebuild(Simulation& simulation) {
    _settings = currentSettings();
    _scale = _body->Object()->WorldScale();
    // Inactive wheels are kept too, so that one switched on later drives without a rebuild.
    _wheels = _body->Object()->GetAllInChildren<WheelCollider>(Search::IncludeInactive);
    _radius = 0;
    std::vector<Solid> solids;
    for (const Ref<Collider>& collider : _colliders) {
        Solid& solid = solids.emplace_back(collider->WorldSolid());
        const Pose local = relativeTo(_written, {solid.Center, solid.Rotation});
        solid.Center = local.Position;
        solid.Rotation = local.Rotation;
        const Bounds bounds = BoundsOf(solid);
        // Takes the farther side on each axis, so that the radius holds however the body turns:
        // bounds from (-3, -1, 0) to (1, 2, 0) give (3, 2, 0), about 3.6.
        _radius = std::max(_radius, glm::length(glm::max(glm::abs(bounds.Min), glm::abs(bounds.Max))));
    }
    // A copy is scaled, because `BeginStep` compares `_settings` with the body's unscaled values.
    BodySettings scaled = _settings;
    if (scaled.CenterOfMass) {
        *scaled.CenterOfMass *= _scale;
    }
    _simulated = std::make_unique<SimulatedBody>(simulation, solids, scaled, _current);
}

} // namespace Engine
