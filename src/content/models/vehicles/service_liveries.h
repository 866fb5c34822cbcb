#pragma once

#include "content/models/vehicles/car_look.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

Model TaxiLivery(const CarLook& look);
Model PoliceLivery(const CarLook& look);

/// Includes the box behind the cab.
Model AmbulanceLivery(const CarLook& look);

/// The space that an ambulance's box takes.
Bounds AmbulanceBox();

} // namespace Pellbrook::Content::Vehicles
