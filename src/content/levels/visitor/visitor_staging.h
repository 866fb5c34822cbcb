#pragma once

#include "core/actors/customer_car.h"

namespace Pellbrook::Content {

/// Makes a customer's rig read well in the wide views: it springs into the scene, its bubble keeps its size on the
/// screen, and a customer on foot gets a shadow and the bubble above the head.
void StageVisitor(Ref<CustomerCar> rig);

} // namespace Pellbrook::Content
