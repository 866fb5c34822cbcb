/*
 * Builds closed bodies centred on the origin, either ring by ring here or by handing a profile or
 * path to Lathe, Tube and Hoop. The public functions only capture their sizes; segment counts are
 * chosen when a Shape is tessellated. Boxes and superellipsoids stack rings from bottom to top and
 * stitch them, so every ring must have the same number of vertices in the same order. Small
 * roundings give way to plain edges in wide views.
 */
#include "engine/mesh/solids.h"

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/mesh/outline.h"
#include "engine/mesh/surface.h"
#include "engine/mesh/sweeps.h"

namespace Engine {
namespace {

Mesh sharpBox(Vec3 size) {
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal(0);
            Vec3 across(0);
            Vec3 along(0);
            normal[axis] = side;
            // Turning this axis along with the side keeps across × along equal to the outward
            // normal, so one stitching order suits all six faces.
            across[(axis + 1) % 3] = side;
            along[(axis + 2) % 3] = 1;
            const std::size_t first = mesh.Vertices.size();
            for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
                const Vec3 corner = normal + across * (2 * uv.x - 1) + along * (2 * uv.y - 1);
                // Each face has its own four vertices, 24 in all, which keeps the edges hard. For
                // a size of (2, 4, 6) the first corner of the +X face is (1, -1, -1), placed at
                // (1, -2, -3).
                mesh.Vertices.push_back({.Position = corner * size * 0.5f, .Normal = normal, .Uv = uv});
            }
            StitchRows(mesh, first, 2, 2, false);
        }
    }
    return mesh;
}

int quarterSegments(float radius, float detail) {
    // Segments for a quarter circle: a radius of 0.04 gives 2 at full detail and 1 at half. The
    // count before scaling stops growing at 10, from a radius of about 1.1.
    return SegmentCount(std::min(9.5f * std::sqrt(radius), 10.0f), detail, 1);
}

/// One level ring of a rounded box, whose normals all rise by `elevation` radians.
void addBoxRing(Mesh& mesh, Vec3 innerCorner, float edgeRadius, float planRadius, float elevation, int segments) {
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Angles start at +Z and turn towards +X, so the quarters visit the corners (+X, +Z), (+X,
        // -Z), (-X, -Z) and (-X, +Z).
        const Vec3 center = innerCorner * Vec3(quarter < 2 ? 1 : -1, 1, quarter == 0 || quarter == 3 ? 1 : -1);
        // Both ends are included, as neighbouring corners have different centres; the gap between
        // their end vertices becomes the straight side. A ring thus holds 4 * (segments + 1)
        // vertices.
        for (int step = 0; step <= segments; ++step) {
            const float angle = static_cast<float>(quarter * segments + step) / static_cast<float>(segments) * Pi / 2;
            const Vec3 outward(std::sin(angle), 0, std::cos(angle));
            const Vec3 normal = outward * std::cos(elevation) + Axis::Up * std::sin(elevation);
            // At elevation 0 this lies planRadius from the corner's centre; at 90 degrees it has
            // drawn in by edgeRadius and risen by as much.
            const Vec3 position = center + outward * (planRadius - edgeRadius) + normal * edgeRadius;
            mesh.Vertices.push_back({.Position = position, .Normal = normal});
        }
    }
}

Mesh roundedBox(Vec3 size, float edgeRadius, float planRadius, float detail) {
    constexpr float SmallestVisibleRadius = 0.011f;
    constexpr float JustUnderHalf = 0.499f;
    const float widest = std::min(size.x, size.z) * JustUnderHalf;
    // The edge is limited first because it is the lower bound of the plan radius. For a size of
    // (1, 0.2, 0.6) and an edge of 0.2, the height limits it to 0.0998, and a plan radius of 0 is
    // raised to the same.
    edgeRadius = std::min({edgeRadius, widest, size.y * JustUnderHalf});
    planRadius = std::min(std::max(planRadius, edgeRadius), widest);
    // Detail counts twice here, so roundings vanish quickly: a radius of 0.04 at detail 0.5 gives
    // 0.01 and a sharp box. At full detail only a radius of zero does that.
    if (planRadius <= 0 || (detail < 1 && planRadius * detail * detail < SmallestVisibleRadius)) {
        return sharpBox(size);
    }

    const int edgeSegments = quarterSegments(edgeRadius, detail);
    const int planSegments = std::max(quarterSegments(planRadius, detail), planRadius > edgeRadius * 1.5f ? 2 : 1);
    Mesh mesh;
    for (const int half : {-1, 1}) {
        Vec3 innerCorner = size * 0.5f - Vec3(planRadius, edgeRadius, planRadius);
        innerCorner.y *= static_cast<float>(half);
        for (int step = 0; step <= edgeSegments; ++step) {
            // Runs from -1 to 0 in the lower half and from 0 to 1 in the upper. Both halves end in
            // a ring at elevation 0, and stitching those two together makes the upright walls.
            const float rise = static_cast<float>(step) / static_cast<float>(edgeSegments) - (half < 0 ? 1.0f : 0.0f);
            addBoxRing(mesh, innerCorner, edgeRadius, planRadius, rise * Pi / 2, planSegments);
        }
    }
    const auto columns = static_cast<std::uint32_t>(4 * (planSegments + 1));
    const auto top = static_cast<std::uint32_t>(mesh.Vertices.size()) - columns;
    StitchRows(mesh, 0, mesh.Vertices.size() / columns, columns, true);
    for (std::uint32_t i = 1; i + 1 < columns; ++i) {
        // Fans close the bottom and the top, with opposite corner orders so that both face
        // outward. The outermost rings already have normals straight down and up, so the caps can
        // share their vertices.
        mesh.Indices.insert(mesh.Indices.end(), {0, i + 1, i, top, top + i, top + i + 1});
    }
    // When both radii are equal, the corners of the first and last rings shrink to single points
    // and leave triangles without area.
    DropSlivers(mesh);
    return mesh;
}

Mesh superellipsoid(Vec3 radii, float exponent, float detail) {
    const int columns = CircleSegments(std::max({radii.x, radii.y, radii.z}), detail);
    const int bands = std::max(3, columns * 3 / 5);
    Mesh mesh;
    for (int band = 0; band <= bands; ++band) {
        const float polar = Pi * static_cast<float>(band) / static_cast<float>(bands);
        // The sine of a rounded Pi is not exactly 0, so the last ring is set to 0 to close in one
        // point.
        const float ring = band == bands ? 0 : std::sin(polar);
        for (int column = 0; column < columns; ++column) {
            const float angle = 2 * Pi * static_cast<float>(column) / static_cast<float>(columns);
            Vec3 point(ring * std::sin(angle), -std::cos(polar), ring * std::cos(angle));
            Vec3 slope = point;
            if (exponent != 2) {
                const Vec3 powers = glm::pow(glm::abs(point), Vec3(exponent));
                // Moves the point along its direction until its powers add up to 1. With an
                // exponent of 4, (0.707, 0, 0.707) has a sum of 0.5 and moves out to (0.841, 0,
                // 0.841), towards a box's corner. With 2 the sum is already 1, hence the shortcut.
                point /= std::pow(powers.x + powers.y + powers.z, 1 / exponent);
                slope = glm::sign(point) * glm::pow(glm::abs(point), Vec3(exponent - 1));
            }
            // Positions are multiplied by the radii but slopes divided by them, which keeps
            // normals square to a stretched surface. No radius may be zero.
            mesh.Vertices.push_back({.Position = point * radii, .Normal = Normalized(slope / radii)});
        }
    }
    StitchRows(mesh, 0, bands + 1, columns, true);
    DropSlivers(mesh);
    return mesh;
}

} // namespace

Shape Box(Vec3 size) {
    return {[=](float) { return sharpBox(size); }};
}

Shape RoundedBox(Vec3 size, float edgeRadius, float planRadius) {
    return {[=](float detail) { return roundedBox(size, edgeRadius, planRadius, detail); }};
}

Shape Plate(Vec2 size, float cornerRadius, float thickness) {
    return {[=](float detail) {
        // The edge may not exceed the corner radius, or roundedBox would raise the corners to
        // match it; a corner radius of 0 therefore gives a sharp plate.
        const float edgeRadius = std::min(thickness * 0.35f, cornerRadius);
        Mesh upright;
        // Built lying down, with the thickness along Y, then turned a quarter about X so that the
        // plate stands in the XY plane.
        Append(upright, roundedBox({size.x, thickness, size.y}, edgeRadius, cornerRadius, detail),
               ComposeMatrix(Vec3(0), FromEuler({90, 0, 0})));
        return upright;
    }};
}

Shape Sphere(float radius) {
    return Ellipsoid(Vec3(radius));
}

Shape Ellipsoid(Vec3 radii) {
    return Superellipsoid(radii, 2);
}

Shape Superellipsoid(Vec3 radii, float exponent) {
    return {[=](float detail) { return superellipsoid(radii, exponent, detail); }};
}

Shape Cylinder(float radius, float height, float bevel) {
    return {[=](float detail) {
        constexpr float SmallestVisibleBevel = 0.012f;
        const float top = height / 2;
        const float rim = std::min({bevel, radius, top});
        // A bevel too small to see is replaced by a cone with two equal radii: 0.02 at detail 0.5
        // comes to 0.01 and is dropped.
        if (rim <= 0 || (detail < 1 && rim * detail < SmallestVisibleBevel)) {
            return Cone(radius, height, radius).Tessellate(detail);
        }
        const int segments = std::max(2, quarterSegments(rim, detail));
        // Runs from the bottom rim up to the top one; the line between the two arcs is the
        // cylinder's wall.
        const Outline profile = Joined({Arc({radius - rim, rim - top}, rim, -90, 0, segments),
                                        Arc({radius - rim, top - rim}, rim, 0, 90, segments)});
        return Lathe(profile).Tessellate(detail);
    }};
}

Shape Cone(float bottomRadius, float height, float topRadius) {
    return Lathe({{bottomRadius, -height / 2}, {topRadius, height / 2}}, 30);
}

Shape Capsule(float radius, float height) {
    // The height includes the ends, so a height of 2 with radius 0.5 gives a path from -0.5 to
    // 0.5. When the ends use up the height, a tiny length remains to give the tube a direction.
    const float reach = std::max(height / 2 - radius, radius * 0.001f);
    return Tube({{0, -reach, 0}, {0, reach, 0}}, radius);
}

Shape Torus(float radius, float tubeRadius) {
    return {[=](float detail) {
        // The segment count follows the outer rim, the widest circle of the ring.
        return Hoop(Flat(Circle(radius, CircleSegments(radius + tubeRadius, detail))), tubeRadius).Tessellate(detail);
    }};
}

} // namespace Engine
