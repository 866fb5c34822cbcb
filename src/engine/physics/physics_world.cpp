/*
 * Runs each physics step in two parts: the dynamics move the free bodies, then the overlaps are
 * found at the new poses and compared with those of the step before. What is new begins, what is
 * missing ends. Listeners enter and leave the list through their own constructor and destructor.
 * Between steps the world has the dynamics show the bodies part of the way.
 */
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
    // Two colliders without a body both have an empty `Body`, which must not make them one; hence
    // the test that `a.Body` is set.
    const bool areOne = a.Collider->Object() == b.Collider->Object() || (a.Body && a.Body == b.Body);
    return !areOne && (a.Collider->IsTrigger() || b.Collider->IsTrigger());
}

} // namespace

TriggerListener::TriggerListener() {
    // The derived object is not yet built here, so a cast to its component would fail.
    // `reportMeetings` does it later.
    Service<PhysicsWorld>()._listeners.push_back({this});
}

TriggerListener::~TriggerListener() {
    std::erase_if(Service<PhysicsWorld>()._listeners,
                  [this](const PhysicsWorld::Listening& listening) { return listening.Listener == this; });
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
        // The simulation lives as long as some body is free; the next free one starts a new one.
        _dynamics.reset();
    }
    reportMeetings();
}

const std::vector<ColliderEntry>& PhysicsWorld::colliders() {
    // The sum stands for both rosters as long as their versions only grow: a change in either then
    // changes it.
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

void PhysicsWorld::findMeetings(Component& listener, const std::vector<Placed>& placed,
                                std::vector<Meeting>& meetings) {
    // `placed` and `entries` are matched by index, so the list of colliders must not change
    // between the filling of one and this loop.
    const std::vector<ColliderEntry>& entries = colliders();
    const SceneObject* const listening = listener.Object().Get();
    for (std::size_t ownIndex = 0; ownIndex < entries.size(); ++ownIndex) {
        if (placed[ownIndex].Carrier != listening && placed[ownIndex].BodyCarrier != listening) {
            continue;
        }
        const ColliderEntry& own = entries[ownIndex];
        for (std::size_t otherIndex = 0; otherIndex < entries.size(); ++otherIndex) {
            const ColliderEntry& other = entries[otherIndex];
            if (Overlap(placed[ownIndex].Box, placed[otherIndex].Box) && canMeet(own, other) &&
                Overlap(own.Collider->WorldSolid(), other.Collider->WorldSolid())) {
                // The listener's own collider is part of the meeting, so a body with two colliders
                // inside one trigger hears of that trigger twice.
                meetings.push_back({&listener, own.Collider, other.Collider});
            }
        }
    }
}

void PhysicsWorld::reportMeetings() {
    // The listeners' callbacks below may switch things off, but they never step the world again.
    std::vector<Meeting>& before = _meetingsBefore;
    // The swap hands last step's meetings to `before` and leaves the older list to be cleared and
    // refilled in its own memory.
    before.swap(_meetings);
    _meetings.clear();
    _listening.clear();
    for (Listening& listener : _listeners) {
        if (!std::exchange(listener.IsCast, true)) {
            listener.AsComponent = dynamic_cast<Component*>(listener.Listener);
        }
        if (listener.AsComponent && listener.AsComponent->IsLive()) {
            _listening.push_back(listener.AsComponent);
        }
    }
    if (!_listening.empty()) {
        // Each collider is placed once a step, not once for every listener that looks at it.
        _placed.clear();
        for (const ColliderEntry& entry : colliders()) {
            _placed.push_back({entry.Collider->WorldBounds(), entry.Collider->Object().Get(),
                               entry.Body ? entry.Body->Object().Get() : nullptr});
        }
        for (Component* component : _listening) {
            findMeetings(*component, _placed, _meetings);
        }
    }
    for (const Meeting& meeting : before) {
        // A listener that was switched off has no meetings in the new list, so it still hears the
        // end of its old ones. One that is gone is passed over.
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
