#pragma once

#include "engine/render/batching/placed_mesh.h"
#include "engine/render/gl/objects.h"

namespace Engine::Gl {

/// One buffer with the vertices of all meshes, already in the world, so that any number of them make one draw call.
/// A mesh is written again only after it has moved or changed.
class VertexPool {
public:
    VertexPool();

    /// Makes sure that the meshes of these clusters are in the pool as they are now.
    void Store(std::initializer_list<std::span<const ClusterRef>> clusterLists);

    /// Draws the clusters together, with the program in use.
    void Draw(std::span<const ClusterRef> clusters, RenderStats& stats);

private:
    bool hasRoom(const PlacedMesh& placed) const;
    void startOver(std::size_t vertexCount);
    /// Finds the mesh room in the pool, and has its vertices written there with the next batch unless they are.
    void place(PlacedMesh& placed);
    void flush();
    void drawIndices(RenderStats& stats);

    bool _isSoftwareDriver;
    VertexArray _layout;
    Buffer _vertexBuffer;
    Buffer _indexBuffer;
    std::size_t _capacity = 0;
    std::size_t _used = 0;
    int _generation = 1;

    /// A mesh whose vertices go into `_pending` from `At` on.
    struct Write {
        const PlacedMesh* Placed = nullptr;
        std::size_t At = 0;
    };
    /// Neighbours in the pool are sent together: a stretch of it from `First` on, held in `_pending` from `Pending`.
    struct Run {
        std::size_t First = 0;
        std::size_t Pending = 0;
        std::size_t Count = 0;
    };
    std::vector<Write> _writes;
    std::vector<Run> _runs;
    std::size_t _pendingCount = 0;
    std::vector<WorldVertex> _pending;
    std::vector<std::uint32_t> _indices;
};

} // namespace Engine::Gl
