#pragma once

#include "engine/mesh/shape.h"

// Open shapes, seen from one side only.

namespace Engine {

/// Stands in the XY plane and faces -Z, towards a camera that looks along +Z. UV (0, 0) is its lower left corner.
Shape Quad(Vec2 size);

/// A simple polygon in the XY plane that faces -Z, with UVs across its bounds.
Shape Polygon(Outline outline, std::vector<Outline> holes = {});

/// A polygon that lies on y = 0 and faces up, with its y along Z: markings, tiles, lawns.
Shape FlatPolygon(Outline outline);

/// The surface `point(u, v)` for u and v in 0..1, facing away from `inside`. It is sampled at once, so `point` may
/// capture by reference. In wide views an even count of 4 or more is halved.
Shape Patch(const std::function<Vec3(float u, float v)>& point, int uSegments, int vSegments, Vec3 inside);

/// The shape with a second skin that faces the other way.
Shape TwoSided(Shape shape);

/// A rounded rectangle on y = 0, opaque inside `size` and fading out over `fade`: the soft shadow that grounds a thing.
/// Paint it in a translucent colour and draw it blended. Below full detail its corners have fewer steps.
Shape ContactDecal(Vec2 size, float fade);

} // namespace Engine
