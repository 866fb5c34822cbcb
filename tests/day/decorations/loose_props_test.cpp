/*
 * Checks two kinds of scenery: a prop that settles onto the floor beneath it, and an animal that
 * walks a round of way points once it is started. Each test builds its objects in code and reads
 * their positions as frames run.
 */
#include "day/decorations/deco_animal.h"
#include "day/decorations/deco_object.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace Pellbrook::Deco {
namespace {

using LoosePropsTest = EngineTest;

TEST_F(LoosePropsTest, APropSettlesOnlyOnAFloorWithinReach) {
    Builder(SceneObject::Create("Floor")).Add<BoxCollider>({._center = {0, -0.5f, 0}});
    // Both props hang over the same floor, whose top is at y = 0. From 0.3 the floor is within
    // reach; from 0.5 it is not, and the prop keeps its height.
    const Builder near = Builder(SceneObject::Create("Near")).At({0, 0.3f, 0}).With<DecoObject>();
    const Builder far = Builder(SceneObject::Create("Far")).At({0, 0.5f, 0}).With<DecoObject>();
    RunFrames();
    EXPECT_NEAR(near->Position().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(far->Position().y, 0.5f);
}

TEST_F(LoosePropsTest, AnAnimalIsHiddenUntilStartedAndThenWalksItsRoundPastEmptyEntries) {
    const std::vector<Vec3> stops{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    const ObjectRef animal =
        ObjectTemplate("Animal", [&](Builder root) {
            std::vector<ObjectRef> wayPoints;
            for (const Vec3& stop : stops) {
                wayPoints.push_back(root.Child("WayPoint").At(stop));
                wayPoints.push_back(nullptr);
            }
            root.Add<DecoAnimal>({root.Child("Body"), root.Add<Animator>(), AnimalPattern::Move, wayPoints});
        }).Instantiate();
    EXPECT_FALSE(animal->IsActive());
    animal->Get<DecoAnimal>()->StartIfNeed();
    // A second call must leave the started walk as it is.
    animal->Get<DecoAnimal>()->StartIfNeed();

    const ObjectRef body = animal->Find("Body");
    RunSeconds(1.9f);
    EXPECT_EQ(body->Position(), stops[0]);
    std::vector<std::ptrdiff_t> visited{0};
    // The limit of 2400 frames lets a stuck animal fail the check instead of hanging the test.
    for (int frame = 0; frame < 40 * 60 && visited.size() < 5; ++frame) {
        RunFrames();
        // Between stops find returns the end, which gives 3 and is not recorded. The comparison is
        // exact, so the body has to land precisely on each stop.
        const std::ptrdiff_t stop = std::ranges::find(stops, body->Position()) - stops.begin();
        if (stop < std::ssize(stops) && stop != visited.back()) {
            visited.push_back(stop);
        }
    }
    EXPECT_THAT(visited, testing::ElementsAre(0, 1, 2, 0, 1));
    // The last leg ran from stop 0 to stop 1, along x.
    EXPECT_NEAR(body->Forward().x, 1, 1e-3f);
}

} // namespace
} // namespace Pellbrook::Deco
