#pragma once

#include "engine/physics/moving_body.h"
#include "engine/physics/physics_world.h"

#include <list>

namespace Engine {

class SceneObject;

/// Simulates the free rigid bodies among the colliders that stand near them. It exists only while there are any.
class Dynamics {
public:
    /// Ends by telling the impact listeners.
    void Step(std::span<const ColliderEntry> colliders);
    void Show(float fraction);

private:
    struct Obstacle {
        ColliderEntry Source;
        Solid Shape; ///< At the origin.
        Pose Place;
        std::unique_ptr<SimulatedBody> Simulated;
    };

    struct Touch {
        Impact First;
        Impact Second;

        bool IsBetweenSameAs(const Touch& other) const;
    };

    void syncMovers(std::span<const ColliderEntry> colliders);
    void syncObstacles(std::span<const ColliderEntry> still);
    Obstacle takeObstacle(const ColliderEntry& entry);
    Impact describe(const SimulatedBody* body, Vec3 point) const;
    void report(std::span<const BodyContact> contacts);

    Simulation _simulation;
    std::list<MovingBody> _movers;
    std::vector<Obstacle> _obstacles;
    std::vector<Touch> _touches;
    // Lists made anew in every step, kept here so that a step allocates nothing for them.
    std::vector<ColliderEntry> _still;
    std::vector<Ref<Collider>> _ground;
    std::vector<Ref<Collider>> _own;
    std::vector<Bounds> _reaches;
    std::vector<Obstacle> _near;
};

} // namespace Engine
