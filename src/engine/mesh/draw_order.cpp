#include "engine/mesh/draw_order.h"

#include "engine/base/parallel.h"

#include <meshoptimizer.h>
#include <unordered_map>

namespace Engine {
namespace {

/// Numbers the run's vertices from zero, so that ordering a run costs no more in a large mesh than in a small one.
void orderRun(std::span<std::uint32_t> run) {
    std::unordered_map<std::uint32_t, std::uint32_t> local;
    std::vector<std::uint32_t> global;
    std::vector<std::uint32_t> indices;
    indices.reserve(run.size());
    for (const std::uint32_t index : run) {
        const auto [found, isNew] = local.try_emplace(index, static_cast<std::uint32_t>(global.size()));
        if (isNew) {
            global.push_back(index);
        }
        indices.push_back(found->second);
    }
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), global.size());
    std::ranges::transform(indices, run.begin(), [&](std::uint32_t index) { return global[index]; });
}

/// A scene's models are built while the processor's other cores wait for its drawing, and the runs are independent,
/// so a long mesh shares them out. A short one is not worth a thread.
constexpr std::size_t RunsPerThread = 16;
constexpr std::size_t MostThreads = 8;

void orderVertices(Mesh& mesh) {
    std::vector<std::uint32_t> remap(mesh.Vertices.size());
    const std::size_t used =
        meshopt_optimizeVertexFetchRemap(remap.data(), mesh.Indices.data(), mesh.Indices.size(), mesh.Vertices.size());
    meshopt_remapIndexBuffer(mesh.Indices.data(), mesh.Indices.data(), mesh.Indices.size(), remap.data());
    std::vector<Vertex> vertices(used);
    meshopt_remapVertexBuffer(vertices.data(), mesh.Vertices.data(), mesh.Vertices.size(), sizeof(Vertex),
                              remap.data());
    mesh.Vertices = std::move(vertices);
}

} // namespace

bool IsWellFormed(const Mesh& mesh) {
    const auto isTriangleStart = [&](std::uint32_t start) { return start % 3 == 0 && start <= mesh.Indices.size(); };
    return mesh.Indices.size() % 3 == 0 && std::ranges::all_of(mesh.SubMeshStarts, isTriangleStart) &&
           std::ranges::is_sorted(mesh.SubMeshStarts) &&
           std::ranges::all_of(mesh.Indices, [&](std::uint32_t index) { return index < mesh.Vertices.size(); });
}

Mesh OrderedForDrawing(Mesh mesh) {
    if (mesh.Indices.empty() || !IsWellFormed(mesh)) {
        return mesh;
    }
    std::vector<std::span<std::uint32_t>> runs;
    for (std::size_t subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::span<const std::uint32_t> indices = mesh.SubMesh(subMesh);
        const auto begin = static_cast<std::size_t>(indices.data() - mesh.Indices.data());
        const std::size_t end = begin + indices.size();
        for (std::size_t first = begin; first < end; first += 3 * RunTriangles) {
            runs.push_back(std::span(mesh.Indices).subspan(first, std::min(3 * RunTriangles, end - first)));
        }
    }
    ForEachIndexInParallel(runs.size(), std::min(MostThreads, runs.size() / RunsPerThread),
                           [&](std::size_t run) { orderRun(runs[run]); });
    orderVertices(mesh);
    return mesh;
}

} // namespace Engine
