#include "engine/mesh/draw_order.h"

#include "engine/base/parallel.h"
#include "engine/mesh/mesh_scratch.h"

#include <array>
#include <meshoptimizer.h>

namespace Engine {
namespace {

constexpr std::size_t RunIndices = 3 * RunTriangles;

/// A run's vertex numbers, from the mesh's to the run's own, in a table on the stack: the threads that order runs
/// would otherwise queue on the heap's lock for every vertex.
class RunNumbering {
public:
    RunNumbering() { _meshIndices.fill(Empty); }

    /// The run's number for a mesh's vertex, given the next free one if it has none yet.
    std::uint32_t NumberOf(std::uint32_t meshIndex, std::uint32_t next) {
        std::size_t slot = (meshIndex * Spread) & (Slots - 1);
        while (_meshIndices[slot] != Empty && _meshIndices[slot] != meshIndex) {
            slot = (slot + 1) & (Slots - 1);
        }
        if (_meshIndices[slot] == Empty) {
            _meshIndices[slot] = meshIndex;
            _runIndices[slot] = next;
        }
        return _runIndices[slot];
    }

private:
    /// At least twice as many as a run has vertices, and a power of two.
    static constexpr std::size_t Slots = 1024;
    static_assert(Slots >= 2 * RunIndices && (Slots & (Slots - 1)) == 0);
    static constexpr std::uint32_t Empty = ~std::uint32_t{0};
    static constexpr std::uint32_t Spread = 2654435761U;

    std::array<std::uint32_t, Slots> _meshIndices{};
    std::array<std::uint32_t, Slots> _runIndices{};
};

/// Numbers the run's vertices from zero, so that ordering a run costs no more in a large mesh than in a small one.
void orderRun(std::span<std::uint32_t> run) {
    RunNumbering numbering;
    std::array<std::uint32_t, RunIndices> meshIndexOf{};
    std::array<std::uint32_t, RunIndices> indices{};
    std::uint32_t vertices = 0;
    for (std::size_t corner = 0; corner < run.size(); ++corner) {
        const std::uint32_t number = numbering.NumberOf(run[corner], vertices);
        if (number == vertices) {
            meshIndexOf[vertices++] = run[corner];
        }
        indices[corner] = number;
    }
    meshopt_optimizeVertexCache(indices.data(), indices.data(), run.size(), vertices);
    for (std::size_t corner = 0; corner < run.size(); ++corner) {
        run[corner] = meshIndexOf[indices[corner]];
    }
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
    UseMeshScratch();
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
