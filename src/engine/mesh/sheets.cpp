/*
 * Makes thin surfaces out of polygons, sampled functions and stacked rings. Each function returns
 * a Shape whose closure owns what it needs by value, so it can be tessellated later and
 * repeatedly. Faces are wound one way first and turned over where needed, so vertex order,
 * stitching and the final flip depend on one another. Detail affects only Patch, ContactDecal and
 * whatever TwoSided wraps.
 */
#include "engine/mesh/sheets.h"

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/mesh/outline.h"
#include "engine/mesh/surface.h"
#include "engine/mesh/triangulation.h"

namespace Engine {
namespace {

using SurfacePoint = std::function<Vec3(float, float)>;

Mesh polygon(const Outline& outline, const std::vector<Outline>& holes) {
    Mesh mesh;
    // The indices count through the outline first and then the holes in turn, so the points below
    // must be added in that order.
    mesh.Indices = Triangulate(outline, holes);
    const auto addPoints = [&](const Outline& points) {
        for (const Vec3& point : Upright(points)) {
            mesh.Vertices.push_back({.Position = point, .Normal = Axis::Forward});
        }
    };
    addPoints(outline);
    std::ranges::for_each(holes, addPoints);
    const Bounds bounds = mesh.ComputeBounds();
    for (Vertex& vertex : mesh.Vertices) {
        // Stretches the coordinates to 0..1 on both axes, which requires an outline with some
        // width and some height.
        vertex.Uv = Vec2(vertex.Position - bounds.Min) / Vec2(bounds.Size());
    }
    FlipFaces(mesh);
    return mesh;
}

Vertex sample(const SurfacePoint& point, Vec2 uv) {
    // Slopes are taken just inside the border, where a patch may shrink to a point.
    constexpr float Step = 0.004f;
    // Keeps both neighbours of a slope within 0..1. At u = 0 the slope is taken between 0 and
    // 0.008; on a border that shrinks to a point, a difference along it would be zero and give no
    // normal.
    const Vec2 at = glm::clamp(uv, Step, 1 - Step);
    const Vec3 alongU = Normalized(point(at.x + Step, at.y) - point(at.x - Step, at.y));
    const Vec3 alongV = Normalized(point(at.x, at.y + Step) - point(at.x, at.y - Step));
    return {.Position = point(uv.x, uv.y), .Normal = Normalized(glm::cross(alongU, alongV)), .Uv = uv};
}

int strideFor(int segments, float detail) {
    constexpr float WideViewDetail = 0.75f;
    // Only even counts are halved, so that a stride of 2 still lands on the last row: 6 segments
    // become 3 in a wide view, while 5 and 2 stay as they are.
    return detail < WideViewDetail && segments >= 4 && segments % 2 == 0 ? 2 : 1;
}

} // namespace

Shape Quad(Vec2 size) {
    return Polygon(RoundedRectangle(size, 0));
}

Shape Polygon(Outline outline, std::vector<Outline> holes) {
    return {[outline = std::move(outline), holes = std::move(holes)](float) { return polygon(outline, holes); }};
}

Shape FlatPolygon(Outline outline) {
    return {[outline = std::move(outline)](float) {
        Mesh mesh = polygon(outline, {});
        for (Vertex& vertex : mesh.Vertices) {
            // Swapping two axes mirrors the polygon, which turns its winding from facing -Z to
            // facing up. Only the normals have to be replaced, and another flip would turn it face
            // down.
            vertex.Position = {vertex.Position.x, 0, vertex.Position.y};
            vertex.Normal = Axis::Up;
        }
        return mesh;
    }};
}

Shape Patch(const SurfacePoint& point, int uSegments, int vSegments, Vec3 inside) {
    std::vector<Vertex> grid;
    float outwardness = 0;
    for (int v = 0; v <= vSegments; ++v) {
        for (int u = 0; u <= uSegments; ++u) {
            const Vertex& vertex = grid.emplace_back(sample(point, Vec2(u, v) / Vec2(uSegments, vSegments)));
            // All samples vote on which way the surface faces, so a few normals near an edge or a
            // fold cannot decide it alone.
            outwardness += glm::dot(vertex.Normal, vertex.Position - inside);
        }
    }
    // Copies the finished grid but not `point`, which the closure never names; that is why its
    // captures need not outlive this call.
    return {[=, grid = std::move(grid)](float detail) {
        const int uStride = strideFor(uSegments, detail);
        const int vStride = strideFor(vSegments, detail);
        Mesh mesh;
        for (int v = 0; v <= vSegments; v += vStride) {
            for (int u = 0; u <= uSegments; u += uStride) {
                mesh.Vertices.push_back(grid[v * (uSegments + 1) + u]);
            }
        }
        // Rows and columns are one more than the segments left: 6 segments at a stride of 2 make 4
        // rows.
        StitchRows(mesh, 0, vSegments / vStride + 1, uSegments / uStride + 1, false);
        DropSlivers(mesh);
        if (outwardness < 0) {
            FlipFaces(mesh);
        }
        return mesh;
    }};
}

Shape TwoSided(Shape shape) {
    return {[shape = std::move(shape)](float detail) {
        Mesh front = shape.Tessellate(detail);
        // The back needs vertices of its own, as its normals are opposite to those at the same
        // positions in front.
        Mesh back = front;
        FlipFaces(back);
        Append(front, back);
        return front;
    }};
}

Shape ContactDecal(Vec2 size, float fade) {
    // The fade hides the steps of its corners: finer than at full detail would only add triangles.
    constexpr float CornerSegments = 4;
    constexpr int FewestCornerSegments = 2;
    return {[=](float detail) {
        const int cornerSegments = SegmentCount(CornerSegments, std::min(detail, 1.0f), FewestCornerSegments);
        struct Band {
            float Spread;
            float Alpha;
        };
        // Outermost ring first. Alpha follows the square of the way in, (1 - 0.4)² = 0.36, which
        // ends the fade softly at the rim.
        constexpr Band Bands[] = {{1, 0}, {0.4f, 0.36f}, {0, 1}};
        const float radius = std::min(std::min(size.x, size.y) * 0.49f, 0.5f);
        Mesh mesh;
        for (const Band band : Bands) {
            const float margin = fade * band.Spread;
            // The radius grows with the margin, so the fade is as wide round the corners as along
            // the sides. One segment count for all rings gives them equal point counts, which
            // stitching relies on.
            for (const Vec3& point : Flat(RoundedRectangle(size + 2 * margin, radius + margin, cornerSegments))) {
                mesh.Vertices.push_back(
                    {.Position = point, .Normal = Axis::Up, .Tint = Colors::White.WithAlpha(band.Alpha)});
            }
        }
        const auto columns = static_cast<std::uint32_t>(mesh.Vertices.size() / std::size(Bands));
        const auto core = static_cast<std::uint32_t>(mesh.Vertices.size()) - columns;
        StitchRows(mesh, 0, std::size(Bands), columns, true);
        // Fills the innermost ring with a fan from its first point, which works because a rounded
        // rectangle is convex.
        for (std::uint32_t i = 1; i + 1 < columns; ++i) {
            mesh.Indices.insert(mesh.Indices.end(), {core, core + i, core + i + 1});
        }
        for (std::size_t corner = 0; corner < mesh.Indices.size(); corner += 3) {
            // Flat rings run clockwise seen from above, so the stitched bands and the fan both
            // face down until two corners of each triangle are swapped. The normals already point
            // up.
            std::swap(mesh.Indices[corner], mesh.Indices[corner + 1]);
        }
        return mesh;
    }};
}

} // namespace Engine
