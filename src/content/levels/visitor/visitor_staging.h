#pragma once

#include "core/actors/customer_car.h"

namespace Pellbrook::Content {

/// Makes a customer's rig read well as it arrives: it springs into the scene and comes to a visible stop, its bubble
/// keeps its size in the wide views, and a customer on foot gets a shadow and the bubble above the head.
void StageVisitor(Ref<CustomerCar> rig);

} // namespace Pellbrook::Content
