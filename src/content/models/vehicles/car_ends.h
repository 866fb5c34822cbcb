#pragma once

#include "content/models/vehicles/car_look.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

/// Lamps, grille, bumpers and exhaust.
Model CarEnds(const CarLook& look);

} // namespace Pellbrook::Content::Vehicles
