#pragma once

#include "core/game.h"
#include "engine/physics/listeners.h"

namespace Engine {
class RigidBody;
}

namespace Pellbrook::GasDelivery {

struct TrafficConeFields {
    Ref<RigidBody> _rBody;
    float _impulse = 300; ///< Newton seconds for each metre a second of the hitter's speed, and upwards.
};

/// A cone on the course. The first vehicle or other moving thing that hits it sends it flying; the rest is physics.
class TrafficCone : public Authored<TrafficConeFields>, public ImpactListener {
public:
    bool IsCollide = false;

    void OnImpact(const Impact& impact) override;
};

} // namespace Pellbrook::GasDelivery
