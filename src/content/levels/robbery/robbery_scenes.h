#pragma once

#include "engine/animation/timeline.h"
#include "engine/math/vector.h"

// The robber's clips and the three cut-scenes, in the shop room's metres. Tracks: "Robber" and "Officer" move the
// two figures' roots, "RobberBody" and "OfficerBody" their limbs.

namespace Pellbrook::Content::RobberyKit {

/// Where the robber waits at the counter, facing the cashier.
inline const Engine::Vec3 RobberAtCounter{-0.6f, 0, -1.15f};
/// Off the left of the picture, on the way to the door.
inline const Engine::Vec3 RobberOffstage{1.5f, 0, -2.2f};
inline const Engine::Vec3 OfficerOffstage{1.7f, 0, -1.7f};
/// The officer's figure below his root, which the arrest switches on.
inline constexpr const char* OfficerFigure = "OfficerFigure";

Engine::ClipPtr RobberIdle();
/// Sweeps his look from side to side, over the counter. Loops.
Engine::ClipPtr RobberLookAround();

Engine::TimelinePtr EntranceScene();
Engine::TimelinePtr ArrestScene();
Engine::TimelinePtr EscapeScene();

} // namespace Pellbrook::Content::RobberyKit
