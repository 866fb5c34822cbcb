#pragma once

#include "content/models/vehicles/car_look.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

/// The painted posts, window frames and roof.
Model CabinShell(const CarLook& look);

/// The rubber round the windows.
Model WindowSeals(const CarRecipe& car);

/// The inside of the posts and frames.
Model CabinLining(const CarRecipe& car);

/// See-through glass, to be drawn blended.
Model ClearWindows(const CarLook& look, bool withWindshield, bool driverWindowOpen);
Model ClearWindshield(const CarLook& look);

/// Solid glass, for a car with nothing inside.
Model OpaqueWindows(const CarRecipe& car);

} // namespace Pellbrook::Content::Vehicles
