#pragma once

#include "core/game.h"

namespace Pellbrook::Day {
class DayCamera;
class DecorationSystem;
} // namespace Pellbrook::Day

namespace Pellbrook::Content {

/// What the scene that holds the station wires up.
struct StationParts {
    /// At no rotation it suits the home view. `Layout::LightAngleFor` gives the yaw that suits another camera.
    ObjectRef Light;
    ObjectRef Sky;
    /// Every decoration is hidden until its first `Refresh`.
    Ref<Day::DecorationSystem> Decorations;
    /// Starts at the home view.
    Ref<Day::DayCamera> Camera;
    /// Carries the raw image, clear at first, that shows the player's painting on the sign.
    ObjectRef SignSurface;
};

/// Builds the station and its town under `root`, which must stand at the world's origin.
StationParts BuildStation(Builder root);

/// Builds the models that `BuildStation` shows, with their far versions, so that it finds them built. It touches no
/// scene, and may run on a worker thread while another scene shows.
void ReadyStation();

} // namespace Pellbrook::Content
