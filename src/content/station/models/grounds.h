#pragma once

#include "content/station/models/brand.h"

// The station's own land and the streets beside it, in world space.

namespace Pellbrook::Content::Station {

/// Every flat thing as far as the eye sees: the forecourt, the roads with their pavements, the grass.
Scenery Terrain();

/// What stands along the main road, and is seen behind the car at the pump.
Scenery Roadside();

/// The hedges and trees round the lot.
Scenery LotBorder();

/// Bunting and planters that come with the garden.
Scenery Festoons();

} // namespace Pellbrook::Content::Station
