#pragma once

#include "engine/physics/solid.h"

#include <span>
#include <vector>

namespace Engine {

class SimulatedBody;

struct Pose {
    Vec3 Position;
    Quat Rotation;

    bool operator==(const Pose&) const = default;
};

struct BodySettings {
    float Mass = 0;                   ///< Kilograms; 0 makes an obstacle, which moves only when it is placed.
    std::optional<Vec3> CenterOfMass; ///< From the body's origin; the middle of its solids by default.
    float Friction = 0.6f;
    float Drag = 0;
    float AngularDrag = 0;

    bool operator==(const BodySettings&) const = default;
};

struct BodyContact {
    const SimulatedBody* First = nullptr;
    const SimulatedBody* Second = nullptr;
    Vec3 Point;
};

/// Moves bodies under gravity and contact. It knows nothing of the scene, and must outlive its bodies.
class Simulation {
public:
    static constexpr float Gravity = 9.81f; // m/s²

    Simulation();
    ~Simulation();

    /// Returns the pairs of bodies that touched during the step; a pair may be listed more than once.
    std::vector<BodyContact> Step(float seconds);

private:
    friend class SimulatedBody;
    struct World;
    std::unique_ptr<World> _world;
};

/// One rigid arrangement of solids, in a simulation for as long as it lives.
class SimulatedBody {
public:
    /// The solids are placed relative to `pose`. A mesh counts as its convex hull.
    SimulatedBody(Simulation& simulation, std::span<const Solid> solids, const BodySettings& settings, Pose pose);
    ~SimulatedBody();

    Pose GetPose() const;
    void Place(Pose pose);
    Vec3 CenterOfMass() const;
    void SetGravity(bool isPulled);

    Vec3 Velocity() const;
    Vec3 AngularVelocity() const; ///< Radians a second.
    Vec3 VelocityAt(Vec3 point) const;
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);

    /// The mass that a push at `point` along `direction` feels, the body's turning included.
    float MassFeltAt(Vec3 point, Vec3 direction) const;
    void Push(Vec3 impulse, Vec3 point);

private:
    friend class Simulation;
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace Engine
