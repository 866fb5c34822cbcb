#pragma once

#include "content/models/props/scenery.h"

namespace Pellbrook::Content::Props {

/// 0.7 m tall.
Model TrafficCone();

/// 3.9 m tall.
Model StreetLamp();

Model Bench();
Model LitterBin(Color paint);
Model Hydrant();
Model Bollard();
Model OilDrum(Color paint);

/// Tyres lying on top of each other.
Model TyreStack(int count);

/// White pickets along X.
Model PicketFence(float length);

/// A string of pennants that sags between two points.
Model Bunting(Vec3 from, Vec3 to);

/// A round table with two stools under a striped sunshade.
Model ParasolTable(Color stripes);

} // namespace Pellbrook::Content::Props
