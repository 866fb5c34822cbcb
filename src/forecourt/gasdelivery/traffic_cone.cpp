#include "forecourt/gasdelivery/traffic_cone.h"

#include "engine/physics/rigid_body.h"

namespace Pellbrook::GasDelivery {

void TrafficCone::OnImpact(const Impact& impact) {
    // The ground and the kerbs have no rigid body, so standing on them counts for nothing.
    if (IsCollide || !impact.Body) {
        return;
    }
    IsCollide = true;
    _rBody->AddImpulse(impact.Body->Velocity() * _impulse);
    _rBody->AddImpulse(Axis::Up * _impulse);
}

} // namespace Pellbrook::GasDelivery
