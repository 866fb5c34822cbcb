#include "engine/math/scalar.h"
#include "engine/mesh/outline.h"
#include "engine/mesh/surface.h"
#include "engine/mesh/sweeps.h"
#include "engine/mesh/triangulation.h"

namespace Engine {
namespace {

constexpr float CreaseDegrees = 48;

/// The side wall from back to front, as (inset, z) points.
Outline wallProfile(float depth, float bevel, float detail) {
    const float half = depth / 2;
    bevel = std::min(bevel, half * 0.99f);
    if (bevel <= 0) {
        return {{0, -half}, {0, half}};
    }
    const int segments = SegmentCount(bevel > 0.04f ? 3 : 2, detail, 1);
    return Joined(
        {Arc({bevel, bevel - half}, bevel, 270, 180, segments), Arc({bevel, half - bevel}, bevel, 180, 90, segments)});
}

/// Adds the wall round the polygon or round a hole, and returns its rim on the two faces.
Outline addWall(Mesh& mesh, Outline outline, const Outline& profile, bool isHole) {
    if ((SignedArea(outline) > 0) == isHole) {
        std::ranges::reverse(outline);
    }
    const float inwards = isHole ? -1.0f : 1.0f;
    const std::size_t first = mesh.Vertices.size();
    for (const Vec2& step : profile) {
        for (const Vec2& point : Inset(outline, step.x * inwards)) {
            mesh.Vertices.push_back({.Position = {point, step.y}});
        }
    }
    StitchRows(mesh, first, profile.size(), outline.size(), true);
    return Inset(outline, profile.front().x * inwards);
}

/// The faces have vertices of their own, so that they stay flat however the bevel is shaded.
void addFaces(Mesh& mesh, const Outline& rim, const std::vector<Outline>& holeRims, float depth) {
    Mesh face;
    face.Indices = Triangulate(rim, holeRims);
    const auto addPoints = [&](const Outline& outline) {
        for (const Vec3& point : Upright(outline, depth / 2)) {
            face.Vertices.push_back({.Position = point, .Normal = Axis::Forward});
        }
    };
    addPoints(rim);
    std::ranges::for_each(holeRims, addPoints);
    Append(mesh, face);
    Append(mesh, face, Mat4(Mat3(1, 0, 0, 0, 1, 0, 0, 0, -1)));
}

} // namespace

Shape Extrusion(Outline polygon, float depth, float bevel, std::vector<Outline> holes) {
    return {[=, polygon = std::move(polygon), holes = std::move(holes)](float detail) {
        const Outline profile = wallProfile(depth, bevel, detail);
        Mesh mesh;
        const Outline rim = addWall(mesh, polygon, profile, false);
        std::vector<Outline> holeRims;
        for (const Outline& hole : holes) {
            holeRims.push_back(addWall(mesh, hole, profile, true));
        }
        mesh = SmoothNormals(std::move(mesh), CreaseDegrees);
        addFaces(mesh, rim, holeRims, depth);
        return mesh;
    }};
}

} // namespace Engine
