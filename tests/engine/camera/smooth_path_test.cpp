/*
 * Checks that placing an object on a path gives the path's own pose in the world, whichever parent
 * the object has.
 */
#include "engine/camera/smooth_path.h"

#include "engine/scene/builder.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using SmoothPathTest = EngineTest;

// A car beside its road is placed within the parent they share; one elsewhere through the world. Both end up alike.
TEST_F(SmoothPathTest, PlacesAnObjectAtTheSamePoseBesideItsRoadAndElsewhere) {
    // The parents are moved, turned and scaled, so a step left out in going from one space to the
    // other would show in the result.
    const Builder town = Builder(SceneObject::Create("Town")).At({3, 1, -2}).Turned({0, 40, 0}).Scaled(1.5f);
    const Builder traffic = town.Child("Traffic").At({-4, 0, 7}).Turned({0, -15, 0});
    const Ref<SmoothPath> road = traffic.Child("Road")
                                     .At({2, 0, 1})
                                     .Turned({0, 90, 0})
                                     .Scaled(2)
                                     .Add<SmoothPath>({._waypoints = {{0, 0, 0}, {0, 0, 10}, {5, 0, 14}}});
    const ObjectRef beside = traffic.Child("Beside");
    const ObjectRef elsewhere = town.Child("Elsewhere").At({9, 0, 9}).Turned({0, 70, 0});
    // The first and last shares lie beyond the ends of the path.
    for (const float share : {-0.5f, 0.0f, 0.3f, 0.62f, 1.0f, 2.0f}) {
        road->Place(beside, share);
        road->Place(elsewhere, share);
        EXPECT_LT(glm::distance(beside->Position(), road->PositionAt(share)), 1e-4f) << share;
        EXPECT_LT(glm::distance(elsewhere->Position(), road->PositionAt(share)), 1e-4f) << share;
        // A quaternion and its negative are the same rotation, so the sign of the product is left
        // out.
        EXPECT_GT(std::abs(glm::dot(beside->Rotation(), road->RotationAt(share))), 1 - 1e-6f) << share;
        EXPECT_GT(std::abs(glm::dot(elsewhere->Rotation(), road->RotationAt(share))), 1 - 1e-6f) << share;
    }
}

} // namespace
} // namespace Engine
