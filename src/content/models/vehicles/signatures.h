#pragma once

#include "content/models/vehicles/car_look.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

/// What marks a body out: its roof rack, stripes, light bar, sign or load.
Model CarSignature(const CarLook& look);

/// The part of the signature that lies on the hood.
Model HoodSignature(const CarLook& look);

} // namespace Pellbrook::Content::Vehicles
