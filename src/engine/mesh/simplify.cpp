#include "engine/mesh/simplify.h"

#include "engine/mesh/draw_order.h"
#include "engine/mesh/mesh_scratch.h"

#include <meshoptimizer.h>

namespace Engine {
namespace {

std::vector<std::uint32_t> simplifiedIndices(const Mesh& mesh, std::span<const std::uint32_t> indices, float share,
                                             float error) {
    const auto target = static_cast<std::size_t>(static_cast<float>(indices.size() / 3) * share) * 3;
    std::vector<std::uint32_t> kept(indices.size());
    kept.resize(meshopt_simplify(kept.data(), indices.data(), indices.size(), &mesh.Vertices.front().Position.x,
                                 mesh.Vertices.size(), sizeof(Vertex), std::min(target, indices.size()), error,
                                 /*options=*/0, nullptr));
    return kept;
}

} // namespace

Mesh Simplified(const Mesh& mesh, float share, float error) {
    if (mesh.Indices.empty() || !IsWellFormed(mesh)) {
        return mesh;
    }
    UseMeshScratch();
    Mesh result{.Vertices = mesh.Vertices};
    for (std::size_t subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        if (subMesh > 0) {
            result.SubMeshStarts.push_back(static_cast<std::uint32_t>(result.Indices.size()));
        }
        std::ranges::copy(simplifiedIndices(mesh, mesh.SubMesh(subMesh), std::clamp(share, 0.0f, 1.0f), error),
                          std::back_inserter(result.Indices));
    }
    result.Indices.shrink_to_fit();
    return OrderedForDrawing(std::move(result));
}

} // namespace Engine
