#pragma once

#include "engine/mesh/shape.h"

// Closed shapes centred on the origin. The round ones have Y as their axis.

namespace Engine {

/// Twelve triangles with sharp edges.
Shape Box(Vec3 size);

/// `planRadius` rounds the four upright edges further, as seen from above. Radii shrink to fit the size.
Shape RoundedBox(Vec3 size, float edgeRadius, float planRadius = 0);

/// A rounded rectangle in the XY plane with a thickness along Z: a sign, a screen, a button.
Shape Plate(Vec2 size, float cornerRadius, float thickness);

Shape Sphere(float radius);
Shape Ellipsoid(Vec3 radii);

/// Exponent 2 is an ellipsoid; higher ones tend to a box.
Shape Superellipsoid(Vec3 radii, float exponent);

/// `bevel` rounds both rims.
Shape Cylinder(float radius, float height, float bevel = 0);

Shape Cone(float bottomRadius, float height, float topRadius = 0);

/// `height` includes both caps.
Shape Capsule(float radius, float height);

/// Lies in the XZ plane; `radius` reaches the middle of the tube.
Shape Torus(float radius, float tubeRadius);

} // namespace Engine
