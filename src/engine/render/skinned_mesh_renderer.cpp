/*
 * Poses a mesh on the CPU. PosedMesh turns each bone into one matrix in the renderer's local
 * space, and blend mixes up to four of them by weight for each vertex. The shared mesh is copied
 * first and keeps its rest pose.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

Mat4 blend(const BoneWeights& weights, std::span<const Mat4> boneMoves) {
    Mat4 blended(0);
    for (std::size_t slot = 0; slot < weights.Bones.size(); ++slot) {
        // A negative index becomes huge in this cast, so it fails the bounds test below and takes
        // the identity too.
        const auto bone = static_cast<std::size_t>(weights.Bones[slot]);
        blended += (bone < boneMoves.size() ? boneMoves[bone] : Mat4(1)) * weights.Weights[slot];
    }
    return blended;
}

} // namespace

MeshPtr SkinnedMeshRenderer::PosedMesh() const {
    if (!_mesh || !_skin) {
        return _mesh;
    }
    const Mat4 worldToLocal = glm::inverse(Object()->WorldMatrix());
    std::vector<Mat4> boneMoves;
    for (std::size_t bone = 0; bone < std::min(_bones.size(), _skin->BindPoses.size()); ++bone) {
        // Read from right to left: mesh at rest to bone, bone to world, world to the renderer's
        // space. A missing bone still adds an entry, or later bones would shift to wrong indices.
        boneMoves.push_back(_bones[bone] ? worldToLocal * _bones[bone]->WorldMatrix() * _skin->BindPoses[bone]
                                         : Mat4(1));
    }

    Mesh posed = *_mesh;
    // Vertices beyond the list of weights keep their rest position.
    for (std::size_t index = 0; index < std::min(posed.Vertices.size(), _skin->Weights.size()); ++index) {
        const Mat4 move = blend(_skin->Weights[index], boneMoves);
        Vertex& vertex = posed.Vertices[index];
        vertex.Position = TransformPoint(move, vertex.Position);
        vertex.Normal = Normalized(TransformVector(move, vertex.Normal));
    }
    return Share(std::move(posed));
}

} // namespace Engine
