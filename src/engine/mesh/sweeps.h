#pragma once

#include "engine/mesh/shape.h"

// Closed shapes made by moving an outline. They face outwards whichever way their points run.

namespace Engine {

/// Turns a profile of (radius, height) points about Y. Its ends are closed with discs, unless the last point
/// repeats the first, which makes a ring. `segments` is the count at detail 1; 0 chooses by the radius.
Shape Lathe(Outline profile, float creaseDegrees = 50, int segments = 0);

/// Gives a simple polygon in the XY plane a depth, centred on z = 0, with both rims rounded by `bevel`.
Shape Extrusion(Outline polygon, float depth, float bevel = 0, std::vector<Outline> holes = {});

/// Stretches a skin over rings of equally many points, and closes the first and the last.
Shape Loft(std::vector<Path> rings, float creaseDegrees = 50);

/// A round-ended tube through the points, which `Spline` can smooth first.
Shape Tube(Path path, float radius);
Shape Tube(Path path, float startRadius, float endRadius);

/// A tube along a closed path: a seal, a rim, a frame.
Shape Hoop(Path ring, float radius);

} // namespace Engine
