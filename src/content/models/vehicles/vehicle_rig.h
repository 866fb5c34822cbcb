#pragma once

#include "core/game.h"
#include "engine/render/far_choice.h"

namespace Pellbrook::Content::Vehicles {

/// A vehicle's parts turn plainer where they span less than this share of the picture's height: in the wide views of
/// the station and the street, never in a close-up. The surface then moves by less than a pixel.
inline constexpr FarVersion FarPart{.Detail = {.Share = 0.5f, .Error = 0.004f}, .Below = 0.16f, .CastsPlainer = true};

struct VehicleMarks {
    ObjectRef Filler;
    ObjectRef Seat;
};

/// Adds the `CarSkinRoot` with its three points.
VehicleMarks AddSkinRoot(Builder root, Vec3 filler, Vec3 seat, Vec3 message);

/// The dark patch under a vehicle of that width and length.
MeshPtr ContactShadowMesh(Vec2 footprint);
void AddContactShadow(Builder root, Vec2 footprint);

} // namespace Pellbrook::Content::Vehicles
