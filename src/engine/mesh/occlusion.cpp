/*
 * Estimates how shut in each vertex is by marching rays through a voxel copy of the mesh's own
 * surface, then blends its colour to match. BakeOcclusion builds the grid and the ray directions
 * once and has blockedShare test every vertex against them. The grid holds positions only, so
 * recolouring one vertex cannot affect the next.
 */
#include "engine/mesh/occlusion.h"

#include "engine/math/scalar.h"

#include <array>

namespace Engine {
namespace {

constexpr int RaySteps = 9;
constexpr float RayLiftCells = 1.6f;

/// Which cells of space the surface of a mesh passes through.
class Voxels {
public:
    Voxels(const Mesh& mesh, float cellSize) : _cellSize(cellSize) {
        // Lookups are not bounds-checked, so the margin must outreach every ray: with unit normals
        // a ray ends at most 1.6 + 9 = 10.6 cells from its vertex, against 13 here.
        constexpr int MarginCells = RaySteps + 4;
        const Bounds bounds = mesh.ComputeBounds();
        _origin = bounds.Min - cellSize * MarginCells;
        _counts = Vec3i(bounds.Size() / cellSize) + 2 * MarginCells;
        _filled.resize(static_cast<std::size_t>(_counts.x) * _counts.y * _counts.z);
        for (std::size_t first = 0; first < mesh.Indices.size(); first += 3) {
            const auto corner = [&](std::size_t k) { return mesh.Vertices[mesh.Indices[first + k]].Position; };
            fill(corner(0), corner(1) - corner(0), corner(2) - corner(0));
        }
    }

    bool IsFilled(Vec3 point) const { return _filled[indexOf(point)]; }

private:
    std::size_t indexOf(Vec3 point) const {
        // The conversion cuts towards zero, which equals rounding down only because the origin
        // lies below every point asked for.
        const Vec3i cell((point - _origin) / _cellSize);
        return (static_cast<std::size_t>(cell.z) * _counts.y + cell.y) * _counts.x + cell.x;
    }

    void fill(Vec3 corner, Vec3 sideA, Vec3 sideB) {
        // Samples lie at most two thirds of a cell apart along each side: a side of 10 cells gets
        // 16 steps. The added 1 keeps a tiny triangle from dividing by zero.
        const int steps = 1 + static_cast<int>(std::max(glm::length(sideA), glm::length(sideB)) / _cellSize * 1.5f);
        for (int a = 0; a <= steps; ++a) {
            for (int b = 0; a + b <= steps; ++b) {
                const Vec2 weights = Vec2(a, b) / static_cast<float>(steps);
                _filled[indexOf(corner + sideA * weights.x + sideB * weights.y)] = true;
            }
        }
    }

    float _cellSize;
    Vec3 _origin;
    Vec3i _counts;
    std::vector<bool> _filled;
};

using Directions = std::array<Vec3, 40>;

Directions spreadOverSphere() {
    constexpr float GoldenAngle = 2.39996f;
    Directions directions;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const auto index = static_cast<float>(i);
        // Equal steps in height cut a sphere into bands of equal area, so the directions are
        // spread evenly. With 40 of them y runs from 0.975 to -0.975.
        const float y = 1 - (2 * index + 1) / static_cast<float>(directions.size());
        const float ring = std::sqrt(1 - y * y);
        directions[i] = {ring * std::cos(index * GoldenAngle), y, ring * std::sin(index * GoldenAngle)};
    }
    return directions;
}

float blockedShare(const Voxels& voxels, const Directions& directions, const Vertex& vertex, float cellSize) {
    constexpr float GrazingCosine = 0.15f;
    constexpr float FalloffPerStep = 0.07f;
    // Lifted off the surface, as the vertex's own cells are filled and would otherwise block its
    // rays at once.
    const Vec3 start = vertex.Position + vertex.Normal * (RayLiftCells * cellSize);
    float blocked = 0;
    float total = 0;
    for (const Vec3& direction : directions) {
        const float weight = glm::dot(direction, vertex.Normal);
        if (weight < GrazingCosine) {
            continue;
        }
        total += weight;
        for (int step = 1; step <= RaySteps; ++step) {
            if (voxels.IsFilled(start + direction * (static_cast<float>(step) * cellSize))) {
                // Only the nearest hit counts, and less with distance: 0.93 of the weight at step
                // 1, 0.37 at step 9.
                blocked += weight * (1 - static_cast<float>(step) * FalloffPerStep);
                break;
            }
        }
    }
    return total > 0 ? blocked / total : 0;
}

} // namespace

Mesh BakeOcclusion(Mesh mesh, float cellSize, float strength) {
    constexpr float DeepestShare = 0.7f;
    constexpr float NookBrightness = 0.62f;
    if (mesh.Vertices.empty()) {
        return mesh;
    }
    const Voxels voxels(mesh, cellSize);
    const Directions directions = spreadOverSphere();
    for (Vertex& vertex : mesh.Vertices) {
        const float share = std::min(blockedShare(voxels, directions, vertex, cellSize), DeepestShare);
        const Color tint = vertex.Tint;
        // Scales the brightest channel to 1, so that multiplying by it darkens the weaker channels
        // more. A tint of (0.8, 0.4, 0.2) gives a hue of (1, 0.5, 0.25) and a nook of about (0.5,
        // 0.12, 0.03). The 0.01 keeps black from dividing by zero.
        const Color hue = tint * (1 / std::max({tint.r, tint.g, tint.b, 0.01f}));
        const Color nook = (tint * hue * NookBrightness).WithAlpha(tint.a);
        vertex.Tint = Lerp(tint, nook, share * strength * (1 - vertex.SelfLight));
    }
    return mesh;
}

} // namespace Engine
