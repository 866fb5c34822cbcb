#include "forecourt/gasdelivery/goal.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "forecourt/gasdelivery/car_controller.h"

namespace Pellbrook::GasDelivery {

void Goal::StopEffect() {
    _particle->Stop();
}

// The tanker's body colliders sit right under the object that drives it; cones and wheels do not.
void Goal::OnOverlapBegin(Ref<Collider> other) {
    if (IsGoal.Value()) {
        return;
    }
    const ObjectRef parent = other->Object()->Parent();
    if (parent && parent->Get<CarController>()) {
        IsGoal.Set(true);
    }
}

} // namespace Pellbrook::GasDelivery
