/*
 * Cuts a sub-mesh into runs of triangles as it is built, with a box and a longest edge for each
 * run and a plane for each triangle. Callers choose runs by their boxes, and the planes then pick
 * the triangles that face an eye. A sub-mesh with no indices, or with one out of range, is left
 * without runs, so loops over its boxes do nothing.
 */
#include "engine/render/batching/clustered_mesh.h"

#include "engine/base/log.h"
#include "engine/mesh/draw_order.h"

namespace Engine {

ClusteredMesh::ClusteredMesh(MeshPtr mesh, std::size_t subMesh)
    : _mesh(std::move(mesh)), _indices(_mesh->SubMesh(subMesh)) {
    if (_indices.empty()) {
        return;
    }
    const auto [lowest, highest] = std::ranges::minmax(_indices);
    if (highest >= _mesh->Vertices.size()) {
        Log::Error("A mesh of {} vertices uses vertex {}, and is not drawn", _mesh->Vertices.size(), highest);
        return;
    }
    _lowestIndex = lowest;
    _vertices = std::span(_mesh->Vertices).subspan(lowest, highest - lowest + 1);

    const std::size_t triangles = _indices.size() / 3;
    _trianglePlanes.reserve(triangles);
    // Rounded up, so that a shorter last run gets a box too: were a run 4 triangles long, 10
    // triangles would make (10 + 3) / 4 = 3 runs.
    _clusterBounds.resize((triangles + RunTriangles - 1) / RunTriangles);
    _longestEdgesSquared.resize(_clusterBounds.size());
    for (std::size_t triangle = 0; triangle < triangles; ++triangle) {
        const Vec3 a = _mesh->Vertices[_indices[3 * triangle]].Position;
        const Vec3 b = _mesh->Vertices[_indices[3 * triangle + 1]].Position;
        const Vec3 c = _mesh->Vertices[_indices[3 * triangle + 2]].Position;
        const Vec3 normal = glm::cross(b - a, c - a);
        // The product with (p, 1) is dot(normal, p - a), positive in front of the triangle. Only
        // its sign counts, so the normal keeps its length.
        _trianglePlanes.emplace_back(normal, -glm::dot(normal, a));

        Bounds& bounds = _clusterBounds[triangle / RunTriangles];
        bounds.Min = glm::min(glm::min(bounds.Min, a), glm::min(b, c));
        bounds.Max = glm::max(glm::max(bounds.Max, a), glm::max(b, c));

        float& longest = _longestEdgesSquared[triangle / RunTriangles];
        longest = std::max({longest, glm::dot(b - a, b - a), glm::dot(c - b, c - b), glm::dot(a - c, a - c)});
    }
}

void ClusteredMesh::AppendFacing(std::size_t cluster, Vec4 eye, std::uint32_t firstVertex,
                                 std::vector<std::uint32_t>& indices) const {
    const std::size_t first = cluster * RunTriangles;
    const std::size_t last = std::min(first + RunTriangles, _trianglePlanes.size());
    // May wrap below zero; adding an index wraps it back. Stored from 10 with a lowest index of
    // 100, vertex 105 becomes 15.
    const std::uint32_t shift = firstVertex - _lowestIndex;

    // Every triangle is written and only the facing ones are kept: a branch here would be mispredicted all the time.
    std::array<std::uint32_t, 3 * RunTriangles> kept;
    std::size_t count = 0;
    for (std::size_t triangle = first; triangle < last; ++triangle) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            kept[count + corner] = _indices[3 * triangle + corner] + shift;
        }
        // A triangle that faces away leaves `count` alone, and the next one overwrites it.
        count += glm::dot(_trianglePlanes[triangle], eye) >= 0 ? 3 : 0;
    }
    indices.insert(indices.end(), kept.data(), kept.data() + count);
}

} // namespace Engine
