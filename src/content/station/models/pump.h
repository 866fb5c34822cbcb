#pragma once

#include "content/station/models/brand.h"

#include <array>

namespace Pellbrook::Content::Station {

/// A fuel pump with a display on both its faces (+Z and -Z) and a nozzle on either side.
Model FuelPump(Color paint);

/// The same with the holster on its -X side empty, and that hose gone.
Model FuelPumpWithNozzleOut(Color paint);

/// What that one lacks, in the pump's space.
Model HolsteredNozzle(Color grip);

/// A nozzle held at the origin: its spout rises and bends to +Z, and its hose leaves downwards.
Model FuelNozzle(Color grip);

inline const Vec3 NozzleTip{0, 0.208f, 0.256f};
inline const Vec3 NozzleHoseEnd{0, -0.18f, 0};

/// In the pump's space: where the nozzle on the -X side rests, turned by `HolsterEuler`, and where its hose comes out.
inline const Vec3 HolsterPoint{-0.69f, 1.16f, 0};
inline const Vec3 HolsterEuler{8, 90, 0};
inline const Vec3 HoseOutlet{-0.6f, 1.76f, 0};
inline constexpr float HoseRadius = 0.028f;

/// In the pump's space: the points that the hose of that nozzle hangs through, from the nozzle to the outlet.
inline const std::array<Vec3, 6> HoseLoop{{{-0.74f, 0.55f, 0.03f},
                                           {-0.85f, 0.34f, 0.08f},
                                           {-0.97f, 0.62f, 0.1f},
                                           {-0.96f, 1.1f, 0.08f},
                                           {-0.9f, 1.55f, 0.04f},
                                           {-0.76f, 1.74f, 0.01f}}};

} // namespace Pellbrook::Content::Station
