#pragma once

#include "content/clips/stances.h"
#include "core/actors/customer_car.h"

namespace Pellbrook::Content {

/// Who a rig shows until it is told otherwise. The levels at the pump all keep these defaults, so that a day without a
/// visitor has one customer throughout.
struct RigModels {
    CarSkinId Car = CarSkinId::SmallBlue;
    CustomerSkinId Customer = CustomerSkinId::Female01;
};

/// Makes `rig` a customer seated in a vehicle, facing the player, with a speech bubble.
Ref<CustomerCar> CustomerRig(Builder rig, RigModels models = {});

/// Models the vehicle and the close-up figure that a rig of these models shows. It touches no scene, and may run on a
/// worker thread.
void ReadyCustomer(RigModels models);

enum class Arrival { IsThere, RollsIn };

/// A level's own car at the pump, switched off. It shows itself as soon as no other customer's car is in the scene, so
/// that the pump is neither empty nor doubly taken while one level gives way to the next.
Ref<CustomerCar> StandInCar(Builder level, Arrival arrival = Arrival::IsThere, RigModels models = {});

/// Lets a vehicle drive the last metres to its place at the pump.
void RollInToPump(ObjectRef vehicle);

/// How a customer sits in that vehicle.
Clips::Stance StanceIn(CarSkinId car);

} // namespace Pellbrook::Content
