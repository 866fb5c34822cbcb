#pragma once

#include "content/station/models/brand.h"

// The town round the station, in world space. It comes in districts, so that a camera draws only those it faces.

namespace Pellbrook::Content::Station {

/// The houses of the back street, at the top of the home view.
Scenery BackStreetHouses();

/// The streets behind those, and the town's tall blocks.
Scenery UpperTown();

/// The green across the main road.
Scenery Park();

/// The low houses behind the park, seen from the pump.
Scenery ParkHouses();

/// The houses beyond one end of the lot: `side` is -1 or 1 along Z.
Scenery Neighbours(int side);

/// Woods and hills that close the view all round.
Scenery Countryside();

/// Clouds round the horizon.
Model Clouds();

} // namespace Pellbrook::Content::Station
