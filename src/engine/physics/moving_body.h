#pragma once

#include "engine/physics/simulation.h"
#include "engine/scene/ref.h"

namespace Engine {

class Collider;
class RigidBody;
class WheelCollider;

/// Keeps a free `RigidBody` and its double in the simulation in step.
class MovingBody {
public:
    explicit MovingBody(Ref<RigidBody> body) : _body(body) {}

    const Ref<RigidBody>& Body() const { return _body; }
    const SimulatedBody* Simulated() const { return _simulated.get(); }

    /// Hands over what the game has changed since the last step. `colliders` are the body's solid ones.
    void BeginStep(Simulation& simulation, std::span<const Ref<Collider>> colliders);

    /// A box round all that it can touch in this step.
    Bounds Reach() const;

    void DriveWheels(std::span<const Ref<Collider>> ground);

    /// Takes back the result of the step.
    void EndStep();

    /// Shows it between its last two steps, so that it moves smoothly at any frame rate.
    void Show(float fraction);

private:
    Pose objectPose() const;
    BodySettings currentSettings() const;
    void rebuild(Simulation& simulation);

    Ref<RigidBody> _body;
    std::vector<Ref<Collider>> _colliders;
    std::vector<Ref<WheelCollider>> _wheels;
    BodySettings _settings;
    Vec3 _scale;
    float _radius = 0;
    std::unique_ptr<SimulatedBody> _simulated;
    Pose _previous;
    Pose _current;
    Pose _shown;   ///< What the object was last given.
    Pose _written; ///< What it then reported; any other pose is the game's doing.
};

} // namespace Engine
