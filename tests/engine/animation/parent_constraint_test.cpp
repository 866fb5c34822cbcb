/*
 * Checks that a constrained object keeps its starting offset to its sources, mixed by their
 * weights.
 */
#include "engine/animation/parent_constraint.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using ParentConstraintTest = EngineTest;

TEST_F(ParentConstraintTest, FollowsItsSourcesByWeightUntilDisabled) {
    const ObjectRef pump = SceneObject::Create("Pump");
    const ObjectRef grip = SceneObject::Create("Grip");
    const ObjectRef link = SceneObject::Create("Link");
    link->SetPosition({0, 0, 1});
    const auto constraint = link->Add<ParentConstraint>({._sources = {{pump, 3}, {grip, 1}}});

    grip->SetPosition({0, 4, 0});
    grip->SetEuler({0, 90, 0});
    RunFrames();
    // The grip has a quarter of the weight: 4 / 4 = 1 up and 90 / 4 = 22.5 degrees. Its turn
    // swings the offset from z to x.
    EXPECT_LT(glm::distance(link->Position(), Vec3(0.25f, 1, 0.75f)), 1e-4f);
    EXPECT_NEAR(link->Euler().y, 22.5f, 0.01f);

    // The grip alone counts from now on.
    pump->Destroy();
    RunFrames(2);
    constraint->SetEnabled(false);
    grip->SetPosition({});
    RunFrames();
    EXPECT_LT(glm::distance(link->Position(), Vec3(1, 4, 0)), 1e-4f);
}

} // namespace
} // namespace Engine
