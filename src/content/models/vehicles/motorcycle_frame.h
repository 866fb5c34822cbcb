#pragma once

#include "content/models/vehicles/motorcycle.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

/// All of a motorcycle but its wheels.
Model MotorcycleFrame(MotorcycleKind kind);

/// Centred on the origin.
Shape MotorcycleTank(const MotorcycleRecipe& bike);

} // namespace Pellbrook::Content::Vehicles
