/*
 * Thins out meshes with meshoptimizer, one sub-mesh at a time, so that each keeps its own range of
 * indices. Simplified aims at a share of the triangles within an error limit; SimplifiedCaster
 * first welds vertices by position and then lets the error limit alone decide.
 */
#include "engine/mesh/simplify.h"

#include "engine/mesh/draw_order.h"
#include "engine/mesh/mesh_scratch.h"

#include <meshoptimizer.h>

namespace Engine {
namespace {

std::vector<std::uint32_t> simplifiedIndices(const Mesh& mesh, std::span<const std::uint32_t> indices, float share,
                                             float error) {
    // Counts in whole triangles, rounded down: 10 triangles at a share of 0.25 aim for 2, or 6
    // indices.
    const auto target = static_cast<std::size_t>(static_cast<float>(indices.size() / 3) * share) * 3;
    // The simplifier may write as many indices as it was given, so the buffer starts at full size
    // and is cut to the returned count.
    std::vector<std::uint32_t> kept(indices.size());
    kept.resize(meshopt_simplify(kept.data(), indices.data(), indices.size(), &mesh.Vertices.front().Position.x,
                                 mesh.Vertices.size(), sizeof(Vertex), std::min(target, indices.size()), error,
                                 /*options=*/0, nullptr));
    return kept;
}

/// The mesh with one vertex for each position, the first that had it; its sub-meshes stay as they were.
Mesh weldedByPosition(const Mesh& mesh) {
    // Compares the position alone, while the stride steps over the rest of each vertex.
    const meshopt_Stream positions{&mesh.Vertices.front().Position.x, sizeof(Vec3), sizeof(Vertex)};
    std::vector<std::uint32_t> remap(mesh.Vertices.size());
    const std::size_t count = meshopt_generateVertexRemapMulti(remap.data(), mesh.Indices.data(), mesh.Indices.size(),
                                                               mesh.Vertices.size(), &positions, 1);
    // Welding renumbers indices but removes none, so the sub-mesh starts still hold.
    Mesh welded{.Vertices = std::vector<Vertex>(count), .Indices = mesh.Indices, .SubMeshStarts = mesh.SubMeshStarts};
    meshopt_remapVertexBuffer(welded.Vertices.data(), mesh.Vertices.data(), mesh.Vertices.size(), sizeof(Vertex),
                              remap.data());
    meshopt_remapIndexBuffer(welded.Indices.data(), mesh.Indices.data(), mesh.Indices.size(), remap.data());
    return welded;
}

} // namespace

Mesh Simplified(const Mesh& mesh, float share, float error) {
    if (mesh.Indices.empty() || !IsWellFormed(mesh)) {
        return mesh;
    }
    UseMeshScratch();
    Mesh result{.Vertices = mesh.Vertices};
    for (std::size_t subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        // The first sub-mesh starts at 0 without an entry; only later ones record where they
        // begin.
        if (subMesh > 0) {
            result.SubMeshStarts.push_back(static_cast<std::uint32_t>(result.Indices.size()));
        }
        std::ranges::copy(simplifiedIndices(mesh, mesh.SubMesh(subMesh), std::clamp(share, 0.0f, 1.0f), error),
                          std::back_inserter(result.Indices));
    }
    result.Indices.shrink_to_fit();
    return OrderedForDrawing(std::move(result));
}

Mesh SimplifiedCaster(const Mesh& mesh, float error) {
    // Checked here as well as in Simplified, because welding reads the first vertex before that
    // check is reached.
    if (mesh.Indices.empty() || !IsWellFormed(mesh)) {
        return mesh;
    }
    // A share of 0 sets no triangle count to stop at, leaving `error` as the only limit.
    return Simplified(weldedByPosition(mesh), 0, error);
}

} // namespace Engine
