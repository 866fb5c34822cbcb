/*
 * Checks easing functions and keyed curves by sampling: their end values, small steps between
 * neighbours, no overshoot, and smooth passage through keys and across the seam of a cycle.
 */
#include "engine/tween/curve.h"

#include "engine/base/enum_names.h"
#include "engine/base/error.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(EaseTest, EveryEasingRunsFromZeroToOneWithoutJumps) {
    constexpr int Steps = 1000;
    for (const Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_EQ(EaseValue(ease, 0), 0);
        EXPECT_EQ(EaseValue(ease, 1), 1);
        // Step is left out here because it jumps by design; its end values are still checked
        // above.
        for (int step = 0; step < Steps && ease != Ease::Step; ++step) {
            const float t = static_cast<float>(step) / Steps;
            ASSERT_NEAR(EaseValue(ease, t), EaseValue(ease, t + 1.0f / Steps), 0.02f) << t;
        }
    }
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST(CurveTest, FlowsThroughItsKeysWithoutOvershootAndHoldsOutside) {
    // The easing named in a key shapes the stretch that leads to it: at 4.5, a quarter of the way
    // from 4 to 6, the value is 10 - 2.5 = 7.5.
    const Curve curve{{1, 0}, {2, 1}, {3, 10}, {4, 10}, {6, 0, Ease::Linear}};
    EXPECT_EQ(curve.Evaluate(0), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
    EXPECT_EQ(curve.Evaluate(3.5f), 10);
    EXPECT_EQ(curve.Evaluate(4.5f), 7.5f);
    EXPECT_EQ(curve.Evaluate(9), 0);
    for (int step = 100; step < 300; ++step) {
        const float time = static_cast<float>(step) / 100;
        ASSERT_LT(curve.Evaluate(time), curve.Evaluate(time + 0.01f)) << time;
    }
    EXPECT_GT(curve.Evaluate(2.01f) - curve.Evaluate(1.99f), 0.02f) << "it must not halt at a key on the way";
}

TEST(CurveTest, CyclicCurveKeepsItsSpeedAcrossTheSeam) {
    const Curve swing{{0, 0}, {1, 1}, {3, -1}, {4, 0}};
    // Played as a cycle, the curve passes 0 at a speed of 1 on both sides of the seam; otherwise
    // it starts from rest and is still near 0.
    EXPECT_NEAR(swing.Sample(0.01f, true).x, 0.01f, 0.001f);
    EXPECT_NEAR(swing.Sample(3.99f, true).x, -0.01f, 0.001f);
    EXPECT_NEAR(swing.Sample(0.01f).x, 0, 0.001f);
}

TEST(CurveTest, RefusesKeysOutOfOrder) {
    EXPECT_THROW((Curve{{1, 0}, {0, 1}}), Error);
}

} // namespace
} // namespace Engine
