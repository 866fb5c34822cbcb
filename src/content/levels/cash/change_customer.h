#pragma once

#include "content/actors/customer_rig.h"
#include "forecourt/coming/customers_car.h"

namespace Pellbrook::Content {

/// Adds the change level's own vehicle with its driver, at the pump, and its way through the station.
Ref<Coming::CustomersCar> ChangeCustomer(Builder level, RigModels models);

} // namespace Pellbrook::Content
