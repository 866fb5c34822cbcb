#pragma once

#include "core/game.h"
#include "engine/mesh/model.h"

namespace Pellbrook::Content::Vehicles {

// The small parts that all vehicles share. Each is centred on the origin and faces +Z.

Model RoundLamp(float radius);
Model OblongLamp(Vec2 size, const Finish& lens);
Model Grille(Vec2 size, int bars);
Model NumberPlate(Color color);

/// The capped filler.
Model FillerNeck();

} // namespace Pellbrook::Content::Vehicles
