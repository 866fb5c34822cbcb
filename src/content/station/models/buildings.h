#pragma once

#include "content/station/models/brand.h"

// The station's buildings. Each stands on the origin and faces +Z.

namespace Pellbrook::Content::Station {

Scenery Shop();
Scenery CarWash();
Scenery Garage();
Scenery Cafe();

/// A fountain among flower beds.
Scenery FountainGarden();

/// The lawn that lies where a building will stand. `variety` chooses what grows on it.
Scenery VacantPlot(Vec2 size, int variety);

} // namespace Pellbrook::Content::Station
