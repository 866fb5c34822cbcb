#pragma once

#include "core/game.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Pellbrook::MeshCutter {

/// The mesh that goes into a cut, and each of the two that come out. It shares nothing with the scene.
class CutterMesh {
public:
    using IndexList = std::vector<std::uint32_t>;

    CutterMesh() = default;
    /// `boneWeights` has one entry for each vertex, or none at all.
    explicit CutterMesh(const Mesh& mesh, std::vector<Engine::BoneWeights> boneWeights = {});

    /// Each with its normal, UV and colour.
    std::vector<Vertex> Vertices;
    std::vector<Engine::BoneWeights> BoneWeights;
    /// The indices of all sub-meshes; on pieces only.
    IndexList Triangles;
    /// On the input only.
    bool HasBoneWeight = false;

    std::size_t SubMeshCount() const { return _indices.size(); }
    const IndexList& GetIndices(std::size_t index) const { return _indices.at(index); }
    void SetIndices(std::vector<IndexList> lists) { _indices = std::move(lists); }

    Mesh ToMesh() const;

private:
    std::vector<IndexList> _indices;
};

} // namespace Pellbrook::MeshCutter
