#pragma once

#include "content/models/vehicles/car_recipe.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

/// The right half of the painted body, open under the cabin and over a load bed.
Shape HalfBody(const CarRecipe& car, bool withHood);

/// The right half of the hood, where it lies when shut.
Shape HalfHood(const CarRecipe& car);

/// The rim of the hood, as (x, z).
Outline HoodOutline(const CarRecipe& car);

/// The rim of a wheel arch from sill to sill, as (z, y).
Outline ArchOutline(const CarRecipe& car, float axle, float radius, int segments);

/// The floor and the dark wheel wells.
Model Underbody(const CarRecipe& car);

/// An open hollow seen from above. It narrows under its rim to clear the wheels.
Shape Tub(const CarRecipe& car, float rear, float front, float floor, float cornerRadius = 0.05f);

} // namespace Pellbrook::Content::Vehicles
