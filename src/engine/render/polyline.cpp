/*
 * Builds a flat band from overlapping pieces: a disc at each point, which rounds the ends and
 * fills the corners, and a quad between neighbours. `PosedMesh` builds it on demand and keeps it
 * in `_band`, and the setters drop it. Any new way to change the points, colour or thickness must
 * drop it too, or the old band stays in view.
 */
#include "engine/render/polyline.h"

#include "engine/math/scalar.h"

namespace Engine {
namespace {

constexpr int DiscCorners = 16;

/// Adds a convex polygon.
void addFan(Mesh& mesh, std::span<const Vertex> corners) {
    // Taken before the corners go in, as indices count from the start of the whole mesh. Four
    // corners after a disc of 16 give the triangles 16, 17, 18 and 16, 18, 19.
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    mesh.Vertices.insert(mesh.Vertices.end(), corners.begin(), corners.end());
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner) {
        mesh.Indices.insert(mesh.Indices.end(), {first, first + corner - 1, first + corner});
    }
}

Vertex rimOf(const PolylinePoint& point, Vec2 direction) {
    return {.Position = {point.Position + direction * (point.Thickness / 2), 0},
            .Normal = -Axis::Forward,
            .Tint = point.Tint};
}

void addDisc(Mesh& mesh, const PolylinePoint& point) {
    std::array<Vertex, DiscCorners> corners;
    for (int corner = 0; corner < DiscCorners; ++corner) {
        const float angle = 2 * Pi * static_cast<float>(corner) / DiscCorners;
        // Sine before cosine runs clockwise from the top, the same way round as the corners in
        // `addSegment`.
        corners[corner] = rimOf(point, {std::sin(angle), std::cos(angle)});
    }
    addFan(mesh, corners);
}

void addSegment(Mesh& mesh, const PolylinePoint& from, const PolylinePoint& to) {
    const Vec2 along = Normalized(to.Position - from.Position);
    const Vec2 left{-along.y, along.x};
    addFan(mesh, std::array{rimOf(from, left), rimOf(to, left), rimOf(to, -left), rimOf(from, -left)});
}

} // namespace

void Polyline::SetPoints(std::vector<PolylinePoint> points) {
    _points = std::move(points);
    _band.reset();
}

void Polyline::SetColor(Color color) {
    _color = color;
    _band.reset();
}

MeshPtr Polyline::PosedMesh() const {
    // With fewer than two points this returns null, and nothing is drawn.
    if (_band || _points.size() < 2) {
        return _band;
    }
    const auto styled = [this](const PolylinePoint& point) {
        return PolylinePoint{point.Position, point.Tint * _color, point.Thickness * _thickness};
    };
    Mesh band;
    // The loop adds only the disc at the end of each segment, so the first is added here. Three
    // points give three discs and two quads, 56 vertices.
    addDisc(band, styled(_points.front()));
    for (std::size_t index = 1; index < _points.size(); ++index) {
        addSegment(band, styled(_points[index - 1]), styled(_points[index]));
        addDisc(band, styled(_points[index]));
    }
    _band = Share(std::move(band));
    return _band;
}

void Polyline::OnCreate() {
    if (!GetMaterial()) {
        SetMaterial(Materials::Make({.Lit = false, .TwoSided = true, .Decal = true}));
    }
}

} // namespace Engine
