#pragma once

#include "engine/mesh/model.h"

/// What the car-wash level adds to the station's wash tunnel, in the tunnel's space: cars drive through along +Z, the
/// floor is at 0 and the middle at the origin.
namespace Pellbrook::Content::WashTunnel {

using Engine::Model;

/// The station's tunnel: its mouths, and the half width of its floor between the walls.
inline constexpr float Mouth = 2.8f;
inline constexpr float HalfWidth = 1.75f;
/// The brushes' bristles reach this far from their axles.
inline constexpr float TopBrushRadius = 0.34f;
inline constexpr float SideBrushRadius = 0.3f;
inline constexpr float TopBrushLength = 2.5f;
inline constexpr float SideBrushLength = 2.1f;

/// A turning brush along +Z, centred on its axle.
Model Roller(float length, float radius, Engine::Color bristles);

/// A mark of foam, about 0.4 across, resting on the origin and heaped off it.
Model FoamMark();

} // namespace Pellbrook::Content::WashTunnel
