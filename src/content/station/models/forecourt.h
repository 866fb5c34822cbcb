#pragma once

#include "content/station/models/brand.h"

// The fuelling area. Each piece faces +Z, where its lane runs along X.

namespace Pellbrook::Content::Station {

/// A raised island with a yellow edge.
Scenery PumpIsland(float length);

/// The roof over the main island, on one pylon, so that no post stands near the customer's car.
Scenery Canopy();

/// The main island's second pump and the big drop on the roof; in the canopy's space.
Scenery SecondPump();

/// What stands in the second pump's place until it is bought.
Scenery IslandPlanter();

/// An island by the road with two more pumps and a lantern.
Scenery RoadsidePumps();

/// Two charging bays under a solar roof.
Scenery ChargingBays();

/// The station's tall sign. Its board shows the logo and the name until the player paints over them.
Scenery PylonSign();

} // namespace Pellbrook::Content::Station
