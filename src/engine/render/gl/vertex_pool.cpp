/*
 * Keeps the vertices of placed meshes in one large buffer across frames, and streams only indices
 * for each draw. `Store` gives each mesh a place, gathers the vertices that are out of date, and
 * uploads them in batches; it must run before `Draw` uses those meshes. Places are handed out from
 * the front and never singly reclaimed. When the buffer is full, a new generation starts, which
 * makes all earlier places void at once.
 */
#include "engine/render/gl/vertex_pool.h"

#include "engine/base/parallel.h"
#include "engine/render/gl/driver.h"

namespace Engine::Gl {
namespace {

constexpr std::size_t SmallestPool = 1 << 16;
/// Vertices are written and sent in batches of about this many, so that what is written stays small.
constexpr std::size_t LongestUpload = 1 << 14;

/// A scene that shows for the first time writes hundreds of thousands of vertices: they are written side by side, a
/// thread for each so many.
constexpr std::size_t MostThreads = 8;
constexpr std::size_t VerticesAThread = 1 << 13;

/// A software driver shades vertices on this thread and pixels on others. Handing over in batches keeps both at work.
constexpr std::size_t SoftwareBatchTriangles = 10000;

} // namespace

VertexPool::VertexPool() : _isSoftwareDriver(IsSoftwareDriver()) {
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
    SetAttribute(0, 3, sizeof(WorldVertex), offsetof(WorldVertex, Position));
    SetAttribute(1, 3, sizeof(WorldVertex), offsetof(WorldVertex, Normal));
    SetAttribute(2, 4, sizeof(WorldVertex), offsetof(WorldVertex, Tint));
    SetAttribute(3, 2, sizeof(WorldVertex), offsetof(WorldVertex, Finish));
    SetAttribute(4, 2, sizeof(WorldVertex), offsetof(WorldVertex, Uv));
}

void VertexPool::Store(std::initializer_list<std::span<const ClusterRef>> clusterLists) {
    std::vector<PlacedMesh*> meshes;
    for (const std::span<const ClusterRef> clusters : clusterLists) {
        for (const ClusterRef& cluster : clusters) {
            meshes.push_back(cluster.Owner);
        }
    }
    // A mesh is listed once for each of its clusters. Sorting brings the repeats together, which
    // `unique` needs, and lets meshes that are placed together be written in the order of their
    // places.
    std::ranges::sort(meshes, {}, [](const PlacedMesh* placed) { return placed->Item; });
    meshes.erase(std::ranges::unique(meshes).begin(), meshes.end());

    std::size_t total = 0;
    std::size_t homeless = 0;
    for (const PlacedMesh* placed : meshes) {
        total += placed->Clusters->Vertices().size();
        homeless += hasRoom(*placed) ? 0 : placed->Clusters->Vertices().size();
    }

    // `startOver` and `flush` both act on the buffer bound here.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Name());
    // Decided before anything is placed, as starting over midway would void places just given.
    // With 60000 of 65536 used and 6000 homeless, the pool starts over; if all the meshes need
    // 40000, the new capacity is 80000.
    if (_used + homeless > _capacity) {
        startOver(total);
    }
    for (PlacedMesh* placed : meshes) {
        place(*placed);
    }
    flush();
}

void VertexPool::Draw(std::span<const ClusterRef> clusters, RenderStats& stats) {
    for (const ClusterRef& cluster : clusters) {
        cluster.AppendIndices(_indices);
        // Checked after each whole cluster, so a batch holds at least 30000 indices and may run
        // over by part of a cluster.
        if (_isSoftwareDriver && _indices.size() >= 3 * SoftwareBatchTriangles) {
            drawIndices(stats);
            glFlush();
        }
    }
    drawIndices(stats);
}

void VertexPool::drawIndices(RenderStats& stats) {
    // The layout remembers its index buffer, so binding it also decides where the indices are
    // streamed to.
    glBindVertexArray(_layout.Name());
    Stream<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices);
    DrawIndexed(0, _indices.size(), stats);
    _indices.clear();
}

// A mesh that has shrunk keeps its place, while one that has outgrown it needs a new one.
bool VertexPool::hasRoom(const PlacedMesh& placed) const {
    return placed.Stored.PoolGeneration == _generation && placed.Stored.Capacity >= placed.Clusters->Vertices().size();
}

/// The room of meshes that are gone is never handed out singly; it all comes back here.
void VertexPool::startOver(std::size_t vertexCount) {
    ++_generation;
    _used = 0;
    // Twice the present need leaves space for new and growing meshes before the next restart,
    // which costs a rewrite of everything in use.
    _capacity = std::max(SmallestPool, 2 * vertexCount);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity * sizeof(WorldVertex)), nullptr, GL_DYNAMIC_DRAW);
}

void VertexPool::place(PlacedMesh& placed) {
    const std::size_t count = placed.Clusters->Vertices().size();
    if (!hasRoom(placed)) {
        placed.Stored = {static_cast<std::uint32_t>(_used), count, _generation};
        _used += count;
    }
    if (placed.Stored.IsCurrent) {
        return;
    }
    // A mesh that begins where the last run ends extends that run, and the two go up in one call.
    // After a run of 50 vertices from 100, a mesh at 150 joins it, and one at 160 begins another.
    if (_runs.empty() || placed.Stored.First != _runs.back().First + _runs.back().Count) {
        _runs.push_back({.First = placed.Stored.First, .Pending = _pendingCount});
    }
    _writes.push_back({&placed, _pendingCount});
    _runs.back().Count += count;
    _pendingCount += count;
    // Set before the vertices are written, which holds because `Store` ends with a `flush`.
    placed.Stored.IsCurrent = true;
    if (_pendingCount >= LongestUpload) {
        flush();
    }
}

void VertexPool::flush() {
    if (_writes.empty()) {
        return;
    }
    // Sized before the threads start, as growing it later would move the memory they write to.
    // Each mesh has a stretch of its own, so they need no lock.
    _pending.resize(_pendingCount);
    // One thread, and another for each full 8192 vertices, up to 8: 20000 vertices get 3.
    const std::size_t threads = std::min(MostThreads, 1 + _pendingCount / VerticesAThread);
    ForEachIndexInParallel(_writes.size(), threads, [this](std::size_t index) {
        const auto [placed, at] = _writes[index];
        placed->WriteVertices(std::span(_pending).subspan(at, placed->Clusters->Vertices().size()));
    });
    // The uploads stay on the calling thread, to which the OpenGL context belongs.
    for (const Run& run : _runs) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(run.First * sizeof(WorldVertex)),
                        static_cast<GLsizeiptr>(run.Count * sizeof(WorldVertex)), &_pending[run.Pending]);
    }
    _writes.clear();
    _runs.clear();
    _pendingCount = 0;
}

} // namespace Engine::Gl
