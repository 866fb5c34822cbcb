/*
 * Checks paths measured by distance: equal strides cover equal lengths, waypoints are hit,
 * distances beyond the ends are held there, and lists with repeated, single or no waypoints are
 * handled.
 */
#include "engine/tween/measured_path.h"

#include "engine/base/error.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(PathTest, IsTravelledAtAnEvenSpeedThroughEveryWaypoint) {
    const std::vector<Vec3> waypoints{{0, 0, 0}, {0, 0, 20}, {1, 0, 22}, {3, 0, 23}, {9, 0, 23}};
    for (const PathShape shape : {PathShape::Straight, PathShape::Curved}) {
        const MeasuredPath path(waypoints, shape);
        for (int index = 0; index < path.WaypointCount(); ++index) {
            EXPECT_LT(glm::distance(path.PointAt(path.DistanceTo(index)), waypoints[index]), 1e-4f);
        }
        constexpr float Stride = 0.05f;
        // 600 strides of 0.05 cover 30, just short of the straight length of about 30.47, so no
        // stride runs past the end.
        for (int stride = 0; stride < 600; ++stride) {
            const float distance = static_cast<float>(stride) * Stride;
            const Vec3 moved = path.PointAt(distance + Stride) - path.PointAt(distance);
            // The slack of 6 percent covers corners, where the line between two points is shorter
            // than the way along the path.
            ASSERT_NEAR(glm::length(moved), Stride, Stride * 0.06f) << distance;
            ASSERT_GT(glm::dot(Normalized(moved), path.DirectionAt(distance + Stride / 2)), 0.9f) << distance;
        }
        EXPECT_EQ(path.PointAt(-1), waypoints.front());
        EXPECT_EQ(path.PointAt(99), waypoints.back());
        EXPECT_EQ(path.DirectionAt(99), Axis::Right);
    }
}

TEST(PathTest, CopesWithRepeatedAndMissingWaypoints) {
    // Doubled points add no length, and the direction at either end is that of the one real
    // stretch.
    const MeasuredPath repeated({{0, 0, 0}, {0, 0, 0}, {0, 0, 2}, {0, 0, 2}}, PathShape::Curved);
    EXPECT_FLOAT_EQ(repeated.Length(), 2);
    EXPECT_EQ(repeated.DirectionAt(0), Axis::Forward);
    EXPECT_EQ(repeated.DirectionAt(5), Axis::Forward);

    const MeasuredPath point({{1, 2, 3}}, PathShape::Straight);
    EXPECT_EQ(point.PointAt(-1), Vec3(1, 2, 3));
    EXPECT_EQ(point.DirectionAt(0), Vec3(0));
    EXPECT_THROW(MeasuredPath({}, PathShape::Straight), Error);
}

TEST(PathTest, AHeadingIsThePointAndTheDirectionThere) {
    const MeasuredPath paths[] = {
        {{{0, 0, 0}, {0, 0, 20}, {1, 0, 22}, {9, 0, 23}}, PathShape::Curved},
        {{{0, 0, 0}, {0, 0, 0}, {0, 0, 2}, {0, 0, 2}}, PathShape::Curved},
        {{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}}, PathShape::Straight},
        {{{1, 2, 3}}, PathShape::Straight},
    };
    for (const MeasuredPath& path : paths) {
        // The distances lie before the start, along the way, at the end and beyond it. Equality is
        // exact, so HeadingAt may not differ from the two separate calls even by rounding.
        for (const float distance : {-1.0f, 0.0f, 0.3f, 2.0f, 7.5f, 20.1f, path.Length(), 99.0f}) {
            const MeasuredPath::Heading heading = path.HeadingAt(distance);
            EXPECT_EQ(heading.Point, path.PointAt(distance)) << distance;
            EXPECT_EQ(heading.Direction, path.DirectionAt(distance)) << distance;
        }
    }
}

} // namespace
} // namespace Engine
