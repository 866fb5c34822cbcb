#pragma once

#include "core/game.h"
#include "engine/mesh/mesh.h"

#include <array>

namespace Pellbrook::Content::Vehicles {

/// The fuel tanker's measures, in metres from the ground under its middle. It faces +Z.
namespace Tanker {
inline constexpr float Length = 6.6f;
inline constexpr float Width = 2.2f;
inline constexpr float Height = 2.9f;
inline constexpr float WheelRadius = 0.48f;
inline constexpr float HalfTrack = 0.97f;
inline constexpr std::array Axles{2.15f, -1.15f, -2.25f}; ///< From front to back.
} // namespace Tanker

struct TankerObjects {
    ObjectRef Body;
    ObjectRef BrakeLamps;
    /// Left (-X) then right, for each of `Tanker::Axles`. They roll about their own +X.
    std::array<ObjectRef, 2 * Tanker::Axles.size()> Wheels;
};

/// Describes the tanker's looks as children of `root`. Driving it and colliding are left to the level.
TankerObjects BuildTanker(Builder root);

/// Models what `BuildTanker` shows. It touches no scene, and may run on a worker thread.
void ReadyTanker();

} // namespace Pellbrook::Content::Vehicles
