/*
 * Cuts sub-meshes out of a mesh's shared index list and measures its bounds.
 */
#include "engine/mesh/mesh.h"

namespace Engine {

std::span<const std::uint32_t> Mesh::SubMesh(std::size_t index) const {
    // The first start is implied: with starts {6, 12}, sub-mesh 1 spans indices 6 to 11.
    const std::size_t begin = index == 0 ? 0 : SubMeshStarts.at(index - 1);
    const std::size_t end = index < SubMeshStarts.size() ? SubMeshStarts[index] : Indices.size();
    return std::span(Indices).subspan(begin, end - begin);
}

Bounds Mesh::ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : Vertices) {
        bounds.Include(vertex.Position);
    }
    return bounds;
}

} // namespace Engine
