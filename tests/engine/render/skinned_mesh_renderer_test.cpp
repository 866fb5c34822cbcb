/*
 * Bends the elbow of a copied two-bone arm and checks where the skin's two vertices land, while
 * the original arm keeps its shape.
 */
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/builder.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using SkinnedMeshTest = EngineTest;

TEST_F(SkinnedMeshTest, VerticesFollowTheirBonesByWeightAlsoInACopy) {
    const Builder arm = Builder(SceneObject::Create("Arm")).At({10, 0, 0});
    const Builder elbow = arm.Child("Elbow").At({0, 1, 0});
    const Skin skin{.Weights = {{.Bones = {1}}, {.Bones = {0, 1}, .Weights = {0.5f, 0.5f}}},
                    .BindPoses = {Mat4(1), ComposeMatrix({0, -1, 0})}};
    arm.Add<SkinnedMeshRenderer>({._skin = std::make_shared<Skin>(skin), ._bones = {arm, elbow}})
        ->SetMesh(Share({.Vertices = {{.Position = {0, 2, 0}}, {.Position = {0, 2, 0}}}}));

    const ObjectRef copy = arm->Copy();
    copy->Find("Elbow")->SetLocalEuler({90, 0, 0});
    const MeshPtr bent = copy->Get<SkinnedMeshRenderer>()->PosedMesh();
    // Elbow's bind pose takes (0, 2, 0) to (0, 1, 0), the turn takes that to (0, 0, 1), and the
    // elbow's own place adds 1 in y: (0, 1, 1). The second vertex lies halfway between this and
    // the unbent (0, 2, 0).
    EXPECT_LT(glm::distance(bent->Vertices[0].Position, Vec3(0, 1, 1)), 1e-4f);
    EXPECT_LT(glm::distance(bent->Vertices[1].Position, Vec3(0, 1.5f, 0.5f)), 1e-4f);
    EXPECT_LT(glm::distance(arm->Get<MeshRenderer>()->WorldBounds().Max, Vec3(10, 2, 0)), 1e-4f);
}

} // namespace
} // namespace Engine
