#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"
#include "engine/physics/dynamics.h"
#include "engine/physics/rigid_body.h"
#include "engine/runtime/frame.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

bool canMeet(const ColliderEntry& a, const ColliderEntry& b) {
    const bool areOne = a.Collider->Object() == b.Collider->Object() || (a.Body && a.Body == b.Body);
    return !areOne && (a.Collider->IsTrigger() || b.Collider->IsTrigger());
}

} // namespace

TriggerListener::TriggerListener() {
    Service<PhysicsWorld>()._listeners.push_back(this);
}

TriggerListener::~TriggerListener() {
    std::erase(Service<PhysicsWorld>()._listeners, this);
}

PhysicsWorld::PhysicsWorld() {
    Frame::On(FramePhase::Physics).Subscribe(this, [this] { step(); });
    Frame::On(FramePhase::Tasks).Subscribe(this, [this] {
        if (_dynamics) {
            _dynamics->Show(Time::FixedStepFraction());
        }
    });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step() {
    if (std::ranges::any_of(Roster<RigidBody>::Members(), &RigidBody::IsFree)) {
        if (!_dynamics) {
            _dynamics = std::make_unique<Dynamics>();
        }
        _dynamics->Step(colliders());
    } else {
        _dynamics.reset();
    }
    reportMeetings();
}

const std::vector<ColliderEntry>& PhysicsWorld::colliders() {
    const std::uint64_t version = Roster<Collider>::Version() + Roster<RigidBody>::Version();
    if (std::exchange(_collidersVersion, version) != version) {
        const bool hasBodies = !Roster<RigidBody>::Members().empty();
        _colliders.clear();
        for (const Ref<Collider>& collider : Roster<Collider>::Members()) {
            _colliders.push_back({collider, hasBodies ? collider->Body() : nullptr});
        }
    }
    return _colliders;
}

void PhysicsWorld::findMeetings(Component& listener, std::vector<Meeting>& meetings) {
    const std::vector<ColliderEntry>& entries = colliders();
    for (const ColliderEntry& own : entries) {
        if (own.Collider->Object() != listener.Object() && !(own.Body && own.Body->Object() == listener.Object())) {
            continue;
        }
        const Bounds& bounds = own.Collider->WorldBounds();
        for (const ColliderEntry& other : entries) {
            if (Overlap(bounds, other.Collider->WorldBounds()) && canMeet(own, other) &&
                Overlap(own.Collider->WorldSolid(), other.Collider->WorldSolid())) {
                meetings.push_back({&listener, own.Collider, other.Collider});
            }
        }
    }
}

void PhysicsWorld::reportMeetings() {
    const std::vector<Meeting> before = std::exchange(_meetings, {});
    for (TriggerListener* listener : _listeners) {
        if (auto* component = dynamic_cast<Component*>(listener); component && component->IsLive()) {
            findMeetings(*component, _meetings);
        }
    }
    for (const Meeting& meeting : before) {
        if (meeting.Listener && meeting.Other && std::ranges::find(_meetings, meeting) == _meetings.end()) {
            CallFor(meeting.Listener, [&] { meeting.Listener.As<TriggerListener>()->OnOverlapEnd(meeting.Other); });
        }
    }
    for (const Meeting& meeting : _meetings) {
        // An earlier listener may have switched one of them off.
        const bool isCurrent = meeting.Listener->IsLive() && meeting.Own->IsLive() && meeting.Other->IsLive();
        if (isCurrent && std::ranges::find(before, meeting) == before.end()) {
            CallFor(meeting.Listener, [&] { meeting.Listener.As<TriggerListener>()->OnOverlapBegin(meeting.Other); });
        }
    }
}

} // namespace Engine
