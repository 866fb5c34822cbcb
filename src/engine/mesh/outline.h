#pragma once

#include "engine/mesh/shape.h"

// Outlines to extrude or turn, centred on the origin. Angles are degrees from +X towards +Y.

namespace Engine {

Outline Circle(float radius, int segments = 24);
Outline Ellipse(Vec2 radii, int segments = 24);
Outline RoundedRectangle(Vec2 size, float radius, int cornerSegments = 4);

/// One tip points up.
Outline Star(float outerRadius, float innerRadius, int tips = 5);

/// A circle drawn out to a point 1.65 radii above its centre.
Outline Drop(float radius);

Outline Heart(float width);

/// A plus sign.
Outline Cross(float size, float barWidth);

/// Includes both ends.
Outline Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int segments = 8);

Outline Joined(std::initializer_list<Outline> parts);
Outline Shifted(Outline outline, Vec2 offset);

/// Rounds each corner of a polygon, starting `reach` before it, or half way along a shorter side.
Outline RoundCorners(const Outline& polygon, float reach, int cornerSegments = 4);

/// Moves every side of a polygon inwards, or outwards by a negative distance.
Outline Inset(const Outline& polygon, float distance);

/// Positive when the polygon runs from +X towards +Y.
float SignedArea(const Outline& polygon);

/// A smooth curve through all the points.
Outline SmoothProfile(const Outline& points, int segmentsPerSpan = 4);
Path Spline(const Path& points, int segmentsPerSpan = 5);

/// The outline in space: standing in the XY plane at depth `z`, or lying at height `y` with its y along Z.
Path Upright(const Outline& outline, float z = 0);
Path Flat(const Outline& outline, float y = 0);

} // namespace Engine
