/*
 * Pins down which way positive angles turn and how Euler angles survive a round trip through a
 * rotation. The first test compares turned axes within a small tolerance, as floats rarely land
 * exactly.
 */
#include "engine/math/rotation.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Rotation, FollowsTheLeftHandedConventions) {
    EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler({0, 0, 90}) * Axis::Right, Axis::Up), 1e-5f);
    EXPECT_LT(AngleBetween(LookRotation({1, 0, 0}), FromEuler({0, 90, 0})), 0.01f);
    EXPECT_LT(AngleBetween(LookRotation({0, -1, 0}), FromEuler({90, 0, 0})), 0.01f);
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 0.01f);
}

TEST(Rotation, EulerAnglesReadBackBetween0And360) {
    // Negative angles come back with 360 added, so -75 reads 285. At a pitch of 90, yaw and roll
    // turn about the same line.
    const std::pair<Vec3, Vec3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -90, -75}, {350, 270, 285}},
        {{0, 180, 0}, {0, 180, 0}},
        {{90, 40, 0}, {90, 40, 0}},
    };
    for (const auto& [written, read] : cases) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(written)), read), 0.01f) << written.x << ' ' << written.y;
    }
}

} // namespace
} // namespace Engine
