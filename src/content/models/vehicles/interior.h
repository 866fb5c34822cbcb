#pragma once

#include "content/models/vehicles/car_look.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

/// Where the middle of the steering wheel is, from the driver's hips.
inline const Vec3 SteeringWheelFromSeat{0, 0.24f, 0.38f};
inline constexpr float SteeringWheelRadius = 0.16f;

/// In the XY plane round the origin; the driver is on -Z.
Model SteeringWheel();

/// A front seat that faces +Z, with the sitter's hips at the origin.
Model FrontSeat(Color cloth);

/// Floor, door cards, dashboard, steering wheel and seats.
Model CarInterior(const CarLook& look);

/// The hollow under the hood. `withEngine` furnishes it, leaving the front of +X free for a battery.
Model EngineBay(const CarRecipe& car, bool withEngine = true);

/// The height of the engine bay's floor.
float EngineBayFloor(const CarRecipe& car);

} // namespace Pellbrook::Content::Vehicles
