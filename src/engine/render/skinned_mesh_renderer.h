#pragma once

#include "engine/render/mesh_renderer.h"

#include <array>

namespace Engine {

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeights {
    std::array<int, 4> Bones{};
    std::array<float, 4> Weights{1, 0, 0, 0};

    bool operator==(const BoneWeights&) const = default;
};

/// What ties a mesh to bones.
struct Skin {
    std::vector<BoneWeights> Weights; ///< One for each vertex.
    std::vector<Mat4> BindPoses;      ///< One for each bone: from the mesh's space to the bone's, at rest.
};

using SkinPtr = std::shared_ptr<const Skin>;

struct SkinnedMeshRendererFields {
    SkinPtr _skin;
    std::vector<Ref<SceneObject>> _bones;
    Ref<SceneObject> _rootBone;
};

/// Shows a mesh that bends with bones. Every vertex is worked out anew for each picture: rigid parts are cheaper.
/// Its mesh and materials are set as on any mesh renderer.
class SkinnedMeshRenderer : public Authored<SkinnedMeshRendererFields, MeshRenderer> {
public:
    const SkinPtr& GetSkin() const { return _skin; }
    const std::vector<Ref<SceneObject>>& Bones() const { return _bones; }
    const Ref<SceneObject>& RootBone() const { return _rootBone; }

    /// A vertex whose bone is missing follows the renderer's own object.
    MeshPtr PosedMesh() const override;
};

} // namespace Engine
