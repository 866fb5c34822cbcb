/*
 * Runs one fixed step for the free rigid bodies and tells listeners about new touches. Step sorts
 * out the still colliders, matches _movers to the free bodies, and puts just those obstacles that
 * a mover can reach into the simulation; then it drives wheels, simulates and reports. Movers come
 * before obstacles because their reach picks the obstacles. Simulated bodies are kept from step to
 * step where they still fit.
 */
#include "engine/physics/dynamics.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/runtime/time.h"
#include "engine/scene/owner_scope.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

void tell(const ObjectRef& object, const Impact& impact) {
    for (const Ref<Component>& component : object->Components()) {
        if (const auto listener = component.As<ImpactListener>(); listener && component->IsLive()) {
            CallFor(component, [&] { listener->OnImpact(impact); });
        }
    }
}

} // namespace

// Order does not matter, since a contact may name the same two objects either way round.
bool Dynamics::Touch::IsBetweenSameAs(const Touch& other) const {
    return (First.Object == other.First.Object && Second.Object == other.Second.Object) ||
           (First.Object == other.Second.Object && Second.Object == other.First.Object);
}

void Dynamics::Step(std::span<const ColliderEntry> colliders) {
    _still.clear();
    _ground.clear();
    for (const ColliderEntry& entry : colliders) {
        // The colliders of a body that is not free count as still, just like those without a body.
        if (!entry.Collider->IsTrigger() && !(entry.Body && entry.Body->IsFree())) {
            _still.push_back(entry);
            _ground.push_back(entry.Collider);
        }
    }
    syncMovers(colliders);
    syncObstacles(_still);
    for (MovingBody& mover : _movers) {
        mover.DriveWheels(_ground);
    }
    const std::vector<BodyContact> contacts = _simulation.Step(Time::FixedStep);
    for (MovingBody& mover : _movers) {
        mover.EndStep();
    }
    report(contacts);
}

void Dynamics::Show(float fraction) {
    for (MovingBody& mover : _movers) {
        mover.Show(fraction);
    }
}

void Dynamics::syncMovers(std::span<const ColliderEntry> colliders) {
    _movers.remove_if([](const MovingBody& mover) { return !mover.Body() || !mover.Body()->IsFree(); });
    for (const Ref<RigidBody>& body : Roster<RigidBody>::Members()) {
        if (body->IsFree() && std::ranges::find(_movers, body, &MovingBody::Body) == _movers.end()) {
            _movers.emplace_back(body);
        }
    }
    for (MovingBody& mover : _movers) {
        _own.clear();
        for (const ColliderEntry& entry : colliders) {
            if (entry.Body == mover.Body() && !entry.Collider->IsTrigger()) {
                _own.push_back(entry.Collider);
            }
        }
        mover.BeginStep(_simulation, _own);
    }
}

void Dynamics::syncObstacles(std::span<const ColliderEntry> still) {
    _reaches.clear();
    std::ranges::transform(_movers, std::back_inserter(_reaches), &MovingBody::Reach);
    for (const ColliderEntry& entry : still) {
        const Bounds& bounds = entry.Collider->WorldBounds();
        if (std::ranges::any_of(_reaches, [&](const Bounds& reach) { return Overlap(reach, bounds); })) {
            _near.push_back(takeObstacle(entry));
        }
    }
    // What is no longer near leaves the simulation here, with the obstacles of the last step.
    _obstacles.swap(_near);
    _near.clear();
}

/// The collider's obstacle of the last step, brought up to date, or a new one.
Dynamics::Obstacle Dynamics::takeObstacle(const ColliderEntry& entry) {
    Solid shape = entry.Collider->WorldSolid();
    // Taking the place out of the shape lets a collider that has just moved keep its simulated
    // body; one whose size changed no longer matches and gets a new one.
    const Pose place{std::exchange(shape.Center, {}), std::exchange(shape.Rotation, {})};
    const auto known = std::ranges::find_if(_obstacles, [&](const Obstacle& obstacle) {
        return obstacle.Source.Collider == entry.Collider && obstacle.Shape == shape;
    });
    if (known == _obstacles.end()) {
        return {entry, shape, place,
                std::make_unique<SimulatedBody>(_simulation, std::span(&shape, 1), BodySettings{}, place)};
    }
    if (known->Place != place) {
        known->Simulated->Place(place);
    }
    // The simulated body moves into the new entry, so a collider may be taken once a step; the old
    // entry is left empty for syncObstacles to clear.
    return {entry, shape, place, std::move(known->Simulated)};
}

Impact Dynamics::describe(const SimulatedBody* body, Vec3 point) const {
    if (const auto mover = std::ranges::find(_movers, body, &MovingBody::Simulated); mover != _movers.end()) {
        return {mover->Body()->Object(), mover->Body(), point};
    }
    // What is not a mover's is an obstacle of this step, so the lookup needs the lists as the step
    // left them.
    const auto isIt = [body](const Obstacle& obstacle) { return obstacle.Simulated.get() == body; };
    const ColliderEntry& source = std::ranges::find_if(_obstacles, isIt)->Source;
    // The body's object stands for all its colliders, so touching two of them counts as one touch.
    return {source.Body ? source.Body->Object() : source.Collider->Object(), source.Body, point};
}

void Dynamics::report(std::span<const BodyContact> contacts) {
    const std::vector<Touch> before = std::exchange(_touches, {});
    for (const BodyContact& contact : contacts) {
        const Touch touch{describe(contact.First, contact.Point), describe(contact.Second, contact.Point)};
        const auto isSame = [&](const Touch& other) { return touch.IsBetweenSameAs(other); };
        // Two objects can meet at several points; the first one stands for the touch.
        if (std::ranges::any_of(_touches, isSame)) {
            continue;
        }
        _touches.push_back(touch);
        // Told when a touch begins: a box that rests on the floor is reported in its first step of
        // contact, and not again until it has been apart for a step.
        if (std::ranges::none_of(before, isSame)) {
            tell(touch.First.Object, touch.Second);
            tell(touch.Second.Object, touch.First);
        }
    }
}

} // namespace Engine
