#pragma once

#include "core/game.h"
#include "engine/physics/listeners.h"

namespace Engine {
class ParticleSystem;
}

namespace Pellbrook::GasDelivery {

struct GoalFields {
    Ref<ParticleSystem> _particle; ///< The glow that marks the delivery point.
};

/// The delivery point, a trigger. It is reached once, by the tanker's body, and stays reached.
class Goal : public Authored<GoalFields>, public TriggerListener {
public:
    ReactiveProperty<bool> IsGoal{false};

    void StopEffect();

    void OnOverlapBegin(Ref<Collider> other) override;
};

} // namespace Pellbrook::GasDelivery
