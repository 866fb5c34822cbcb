#include "day/camera_flight.h"

#include <gtest/gtest.h>

namespace Pellbrook::Day {
namespace {

/// A camera at `eye` that looks at `subject`, with `up` as its screen's up.
CameraShot shotOf(Vec3 eye, Vec3 subject, Vec3 up = Axis::Up) {
    return {.View = {.Position = eye, .Rotation = LookRotation(subject - eye, up), .FieldOfView = 40},
            .FocusDistance = glm::distance(eye, subject)};
}

constexpr Vec3 Station{0, 0, 0};
constexpr Vec3 CarDoor{0, 0.8f, 0};

TEST(CameraFlightTest, BeginsAndEndsOnEachShot) {
    const std::pair<CameraShot, CameraShot> flights[] = {
        {shotOf({50, 33, 12}, Station), shotOf({-7, 2, -4}, CarDoor)},
        {shotOf({0, 12, 0.01f}, Station, {0, 0, -1}), shotOf({3, 1.5f, 3}, CarDoor)},
        {shotOf({1, 1, 1}, {1, 1, 5}), shotOf({1, 1, 1.02f}, {1, 1, 6})},
    };
    for (const auto& [from, to] : flights) {
        for (const auto& [t, shot] : {std::pair{0.0f, from}, std::pair{1.0f, to}}) {
            const Viewpoint view = FlightViewpoint(from, to, t);
            EXPECT_LT(glm::distance(view.Position, shot.View.Position), 1e-4f) << t;
            EXPECT_LT(AngleBetween(view.Rotation, shot.View.Rotation), 0.1f) << t;
            EXPECT_FLOAT_EQ(view.FieldOfView, shot.View.FieldOfView);
        }
    }
}

TEST(CameraFlightTest, AFlightDownFromTheTownKeepsTheCarInView) {
    // From high over the road on one side down to the pump on the other: half a turn on the way.
    const CameraShot home = shotOf({50, 33, 12}, Station);
    const CameraShot pump = shotOf({-7, 2, -4}, CarDoor);
    for (float t = 0; t <= 1; t += 0.1f) {
        const Vec3 seen = FlightViewpoint(home, pump, t).WorldToViewport(CarDoor);
        EXPECT_GT(seen.z, 0) << t;
        EXPECT_NEAR(seen.x, 0.5f, 0.3f) << t;
        EXPECT_NEAR(seen.y, 0.5f, 0.3f) << t;
    }
}

} // namespace
} // namespace Pellbrook::Day
