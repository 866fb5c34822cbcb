#pragma once

#include "content/station/models/brand.h"

namespace Pellbrook::Content::Station {

/// A fuel pump with a display on both its faces (+Z and -Z) and a nozzle on either side.
Model FuelPump(Color paint);

/// The same with the holster on its -X side empty, and that hose gone.
Model FuelPumpWithNozzleOut(Color paint);

/// What that one lacks, in the pump's space.
Model HolsteredNozzle(Color grip);

/// A nozzle held at the origin: its spout rises and bends to +Z, and its hose leaves downwards.
Model FuelNozzle(Color grip);

inline const Vec3 NozzleTip{0, 0.25f, 0.27f};
inline const Vec3 NozzleHoseEnd{0, -0.22f, 0};

/// In the pump's space: where the nozzle on the -X side rests, turned by `HolsterEuler`, and where its hose comes out.
inline const Vec3 HolsterPoint{-0.68f, 1.12f, 0};
inline const Vec3 HolsterEuler{8, 90, 0};
inline const Vec3 HoseOutlet{-0.6f, 1.76f, 0};
inline constexpr float HoseRadius = 0.036f;

} // namespace Pellbrook::Content::Station
