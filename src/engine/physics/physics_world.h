#pragma once

#include "engine/math/geometry.h"
#include "engine/physics/listeners.h"

namespace Engine {

class Component;
class Dynamics;

struct ColliderEntry {
    Ref<Engine::Collider> Collider;
    Ref<RigidBody> Body; ///< May be empty.
};

/// Runs the physics steps of one application. Without a trigger listener or a free rigid body it does nothing.
class PhysicsWorld : public Owner {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

private:
    friend class TriggerListener;

    /// One collider inside another, as one listener sees it.
    struct Meeting {
        Ref<Component> Listener;
        Ref<Collider> Own;
        Ref<Collider> Other;

        bool operator==(const Meeting&) const = default;
    };

    /// A collider's bounds and what carries it, as they stand in one step.
    struct Placed {
        Bounds Box;
        const SceneObject* Carrier = nullptr;
        const SceneObject* BodyCarrier = nullptr;
    };

    void step();
    const std::vector<ColliderEntry>& colliders();
    void findMeetings(Component& listener, const std::vector<Placed>& placed, std::vector<Meeting>& meetings);
    void reportMeetings();

    /// A listener, and the component that it is, found when first needed: a cast across classes is slow.
    struct Listening {
        TriggerListener* Listener = nullptr;
        Component* AsComponent = nullptr;
        bool IsCast = false;
    };

    std::vector<Listening> _listeners;
    std::vector<Meeting> _meetings;
    /// Kept from step to step, so that a step allocates nothing.
    std::vector<Meeting> _meetingsBefore;
    std::vector<Component*> _listening;
    std::vector<Placed> _placed;
    std::vector<ColliderEntry> _colliders;
    std::uint64_t _collidersVersion = 0;
    std::unique_ptr<Dynamics> _dynamics;
};

} // namespace Engine
