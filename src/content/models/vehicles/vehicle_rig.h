#pragma once

#include "core/game.h"

namespace Pellbrook::Content::Vehicles {

struct VehicleMarks {
    ObjectRef Filler;
    ObjectRef Seat;
};

/// Adds the `CarSkinRoot` with its three points.
VehicleMarks AddSkinRoot(Builder root, Vec3 filler, Vec3 seat, Vec3 message);

/// Adds the dark patch under a vehicle of that width and length.
void AddContactShadow(Builder root, Vec2 footprint);

} // namespace Pellbrook::Content::Vehicles
