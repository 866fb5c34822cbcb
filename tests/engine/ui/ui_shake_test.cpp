/*
 * Samples a shake once per jolt: 10 jolts in 1 s are 6 frames each, and after each of the first
 * nine the rectangle must be 12 away, before it returns exactly to its place.
 */
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using UiShakeTest = EngineTest;

TEST_F(UiShakeTest, JoltsByItsStrengthAndEndsWhereItBegan) {
    const Vec2 place(40, -7);
    const auto rect = SceneObject::Create("Balloon")->Add<RectTransform>();
    rect->SetAnchoredPosition(place);
    UiTween::Shake(rect, 1, 12, 10);
    for (int jolt = 1; jolt < 10; ++jolt) {
        RunFrames(6);
        EXPECT_NEAR(glm::distance(rect->AnchoredPosition(), place), 12, 0.01f);
    }
    RunFrames(6);
    EXPECT_EQ(rect->AnchoredPosition(), place);
}

} // namespace
} // namespace Engine
