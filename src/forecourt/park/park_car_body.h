#pragma once

#include "core/game.h"
#include "engine/physics/listeners.h"

namespace Engine {
class Collider;
class RigidBody;
} // namespace Engine

namespace Pellbrook {
class Emotion;
}

namespace Pellbrook::Park {

class ParkCar;

struct ParkCarBodyFields {
    Ref<ParkCar> _parkCar;
    /// The crash effect.
    ObjectTemplate _hitEfx;
    Ref<Pellbrook::Emotion> _emotion;
};

/// The moving part of a car: it notices what the car drives into.
class ParkCarBody : public Authored<ParkCarBodyFields>, public TriggerListener {
public:
    /// The drawing ground, which every car touches all the time.
    static constexpr int GroundLayer = 25;
    static constexpr float CrashForce = 300;

    Ref<Pellbrook::Emotion> Emotion() const { return _emotion; }

    /// Kinematic again, and a trigger.
    void Restore();

    void OnOverlapBegin(Ref<Collider> other) override;

private:
    void OnFirstFrame() override;

    void pickUp(ObjectRef dollar);
    void crashInto(const Ref<Collider>& other);

    Ref<RigidBody> _rb;
    Ref<Collider> _collider;
};

} // namespace Pellbrook::Park
