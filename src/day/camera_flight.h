#pragma once

#include "core/game.h"
#include "engine/render/camera.h"

namespace Pellbrook::Day {

/// Where a camera flying between two shots stands and looks, `t` of the way (0 to 1). It keeps its eye on the subject:
/// the point it looks at slides from the first shot's subject to the second's, so a long turn never shows the empty
/// land beside the way. It goes straight, and begins and ends exactly on each shot.
Viewpoint FlightViewpoint(const CameraShot& from, const CameraShot& to, float t);

} // namespace Pellbrook::Day
