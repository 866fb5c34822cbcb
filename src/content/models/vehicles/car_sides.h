#pragma once

#include "content/models/vehicles/car_look.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

/// Door seams, handles, mirrors, wipers and the filler.
Model CarSides(const CarLook& look);

/// The rims of the wheel arches.
Model ArchFlares(const CarLook& look);

/// The outline of the front door, as (z, y).
Outline FrontDoorOutline(const CarRecipe& car);

/// The middle of the filler opening, on the skin.
Vec3 FillerPoint(const CarRecipe& car);

} // namespace Pellbrook::Content::Vehicles
