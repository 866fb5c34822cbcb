#pragma once

#include "content/models/vehicles/car_recipe.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

/// The five nuts of a wheel lie on a circle of this radius, the first straight above the hub.
inline constexpr float NutCircleRadius = 0.085f;

/// How far outside the wheel's middle the face that carries the nuts lies.
inline constexpr float NutFaceOffset = 0.125f;

/// A car's wheel about the X axis, centred on the origin, with its outer face towards +X.
Model CarWheel(WheelStyle style, float radius, bool withNuts = true);

/// A wheel about the X axis that looks the same from both sides.
Model MotorcycleWheel(float radius, float width, int spokes, Color rim);

} // namespace Pellbrook::Content::Vehicles
