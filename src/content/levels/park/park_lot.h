#pragma once

#include "content/levels/park/park_stages.h"
#include "content/models/props/scenery.h"

namespace Pellbrook::Content::Park {

/// The lot and the town round it, the same for every stage.
Props::Scenery Lot();

/// What stands in the way on one stage.
Props::Scenery StageProps(const StagePlan& stage);

/// A gold coin on its edge, 1.2 m across, standing on y = 0.
Model Coin();

/// A painted bay, open to -Z, with a white plate for the letter at its far end.
Model Bay();

/// A dashed ring under a waiting car.
Model StartRing();

} // namespace Pellbrook::Content::Park
