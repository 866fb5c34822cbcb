/*
 * Converts between a mesh with one index array and sub-mesh starts, and one with an index list for
 * each sub-mesh.
 */
#include "core/meshcutter/cutter_mesh.h"

namespace Pellbrook::MeshCutter {

CutterMesh::CutterMesh(const Mesh& mesh, std::vector<Engine::BoneWeights> boneWeights)
    : Vertices(mesh.Vertices), BoneWeights(std::move(boneWeights)), HasBoneWeight(!BoneWeights.empty()) {
    for (std::size_t index = 0; index < mesh.SubMeshCount(); ++index) {
        _indices.emplace_back(mesh.SubMesh(index).begin(), mesh.SubMesh(index).end());
    }
}

Mesh CutterMesh::ToMesh() const {
    Mesh mesh{.Vertices = Vertices};
    for (const IndexList& list : _indices) {
        // The first start, 0, is implied: lists of 6, 3 and 3 indices give the starts 6 and 9.
        if (&list != &_indices.front()) {
            mesh.SubMeshStarts.push_back(static_cast<std::uint32_t>(mesh.Indices.size()));
        }
        mesh.Indices.insert(mesh.Indices.end(), list.begin(), list.end());
    }
    return mesh;
}

} // namespace Pellbrook::MeshCutter
