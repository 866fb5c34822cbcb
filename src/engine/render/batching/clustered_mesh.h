#pragma once

#include "engine/mesh/mesh.h"

namespace Engine {

/// A sub-mesh cut into short runs of triangles, so that the unseen runs of a large mesh can be left out.
class ClusteredMesh {
public:
    ClusteredMesh(MeshPtr mesh, std::size_t subMesh);

    const MeshPtr& Shape() const { return _mesh; }

    /// The stretch of the mesh's vertices that this sub-mesh uses.
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Bounds> ClusterBounds() const { return _clusterBounds; }
    float LongestEdge(std::size_t cluster) const { return std::sqrt(_longestEdgesSquared[cluster]); }

    /// Adds the cluster's triangles that face `eye`, for vertices that are stored from `firstVertex` on.
    /// `eye` is a point (w = 1) or a direction (w = 0) in the mesh's space; zero takes all triangles.
    void AppendFacing(std::size_t cluster, Vec4 eye, std::uint32_t firstVertex,
                      std::vector<std::uint32_t>& indices) const;

private:
    MeshPtr _mesh;
    std::span<const Vertex> _vertices;
    std::span<const std::uint32_t> _indices;
    std::uint32_t _lowestIndex = 0;
    std::vector<Vec4> _trianglePlanes;
    std::vector<Bounds> _clusterBounds;
    std::vector<float> _longestEdgesSquared;
};

} // namespace Engine
