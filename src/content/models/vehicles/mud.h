#pragma once

#include "content/models/vehicles/car_look.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

/// A puddle with round fingers of uneven length; each seed gives another.
Outline Blot(int seed, Vec2 center, Vec2 radii, int points = 40);

/// Splashes of mud that lie on the paint of a body.
Model MudSplashes(const CarRecipe& car);

/// Dulls a vertex with road dust, the more the lower it is.
void AddDust(Vertex& vertex);

} // namespace Pellbrook::Content::Vehicles
