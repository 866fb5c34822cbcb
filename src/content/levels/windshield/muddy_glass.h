#pragma once

#include "content/models/vehicles/cabin_surface.h"
#include "engine/render/texture.h"

namespace Pellbrook::Content {

/// A stretch of a windshield, between two shares of its width (0 on +X, 1 on -X) and up its whole height.
struct GlassStretch {
    float From = 0;
    float To = 1;
};

/// A coat of mud on one stretch of a windshield: it lies just in front of the glass and behind the frame, which hides
/// its edges. Its texture coordinates run over the stretch from 0 to 1. It follows the curve of the glass in `cells`
/// steps across and up.
Mesh MudCoat(const Vehicles::Pane& windshield, GlassStretch stretch, Vec2i cells);

/// The mud itself, thick enough that the driver is only a shadow behind it.
TexturePtr MudPicture(int seed);

/// Where the dirt markers of a stretch lie, a hand's width in front of the glass: a grid over the part of the window
/// that is not hidden by its frame, so that every marker sits on mud that can be seen.
std::vector<Vec3> MarkerPoints(const Vehicles::Pane& windshield, GlassStretch stretch);

/// A point of the windshield's face, by its shares of the width and the height.
Vec3 OnGlass(const Vehicles::Pane& windshield, float across, float rise, float lift = 0);

} // namespace Pellbrook::Content
