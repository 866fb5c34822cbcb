/*
 * Checks the rules between a level and the code that serves it: how requests stay pending and are
 * answered, how registered objects live on, and how a day is rated in stars. The test plays the
 * serving side itself by calling the OnComplete methods. The registry is reached through one
 * shared instance and the rating through static calls, so both carry state from step to step.
 */
#include "core/level/evaluation.h"
#include "core/level/global_object_manager.h"
#include "core/level/sample_game_controller.h"
#include "support/engine_test.h"

namespace Pellbrook {
namespace {

using ::testing::ElementsAre;
using LevelContractTest = EngineTest;

// The using lines make these request methods public here, so that a test can call them from
// outside the level.
struct StagedLevel : Sample::SampleGameController {
    using LevelControllerBase::RequestFailLevelInternally;
    using LevelControllerBase::RequestProceedLevelInternally;
    using LevelControllerBase::RequestProceedLevelInternallyWithFadeTransitionAsync;
};

TEST_F(LevelContractTest, ARequestMadeInsideACallbackStaysPending) {
    const Ref<StagedLevel> level = SceneObject::Create("Level")->Add<StagedLevel>();
    // Completing the first request runs its callback, which asks again. The old request must be
    // cleared before the callback runs, or the new one would be wiped with it. The inner request
    // has an empty callback, which completion must accept.
    level->RequestProceedLevelInternally([level] { level->RequestProceedLevelInternally({}); });
    level->RequestFailLevelInternally([level] { level->RequestFailLevelInternally([] {}); });
    const auto plain = level->GetProceedLevelInternallyTransitionData();
    EXPECT_TRUE(plain->TransitionType == Day::TransitionType::Immediately && plain->Duration == 0 &&
                !plain->NextCamera && plain->IsWithAds && !plain->IsDisableSkyAndFog);
    // The first round answers the outer requests and finds the inner ones pending; the second
    // answers those, and nothing is left.
    for (const bool isStillPending : {true, false}) {
        level->OnCompleteProceedLevelInternally();
        level->OnCompleteFailLevelInternally();
        EXPECT_EQ(level->IsProceedLevelInternallyRequested(), isStillPending);
        EXPECT_EQ(level->IsFailLevelInternallyRequested(), isStillPending);
    }
}

TEST_F(LevelContractTest, OnlyTheLastRequestIsAnswered) {
    const Ref<StagedLevel> level = SceneObject::Create("Level")->Add<StagedLevel>();
    const Task<> replaced = level->RequestProceedLevelInternallyWithFadeTransitionAsync({}, 1, 0, false, false);
    // This replaces the request above before it was answered, so the transition data read next is
    // all from this call.
    const Task<> last = level->RequestProceedLevelInternallyWithFadeTransitionAsync({}, 2, 90, false, true);
    const auto request = level->GetProceedLevelInternallyTransitionData();
    EXPECT_TRUE(request->Duration == 2 && request->IsDisableSkyAndFog && !request->IsWithAds);
    level->OnCompleteProceedLevelInternally();
    EXPECT_TRUE(last.IsDone());
    // The replaced task is not completed along with the last one, so whoever awaits it is not
    // resumed here.
    EXPECT_FALSE(replaced.IsDone());
}

TEST_F(LevelContractTest, ARegisteredObjectOutlivesItsLevelAndADeadEntryIsAbsent) {
    GlobalObjectManager& registry = GlobalObjectManager::Instance();
    const ObjectRef level = SceneObject::Create("Level");
    const ObjectRef first = SceneObject::Create("First", level);
    const ObjectRef second = SceneObject::Create("Second", level);
    registry.RegisterTransform(GlobalObjectName::CustomerCar, first);
    // The name is taken, so the registry logs an error, destroys the first object and keeps the
    // second. That one survives the destruction of the level it was created under.
    registry.RegisterTransform(GlobalObjectName::CustomerCar, second);
    level->Destroy();
    RunFrames();
    EXPECT_THAT(Logged.TakeErrors(),
                ElementsAre("Already registered. Destroy transform  before register.name=CustomerCar"));
    EXPECT_FALSE(first);

    // The object is destroyed without telling the registry, whose entry is now dead. It must count
    // as absent, so that the name can be given to the third.
    second->Destroy();
    RunFrames();
    const ObjectRef third = SceneObject::Create("Third");
    registry.RegisterTransform(GlobalObjectName::CustomerCar, third);
    EXPECT_EQ(registry.GetTransform(GlobalObjectName::CustomerCar), third);
    // This destroys the registered objects themselves and not just their entries; the frame lets
    // the destruction take effect.
    registry.DestroyAll();
    RunFrames();
    EXPECT_FALSE(third);
}

TEST_F(LevelContractTest, StarsComeFromTheCappedCounts) {
    for (const auto& [good, bad, stars] : {std::tuple{0, 0, 1}, {5, 0, 3}, {2, 1, 1}, {5, 1, 2}, {3, 3, 1}}) {
        // The counts live outside the loop, so without a new day each row would add to the one
        // before.
        Evaluation::DayStart();
        for (int moment = 0; moment < good + bad; ++moment) {
            // All good moments come first, then the bad ones. A day without moments still gets 1
            // star, and one bad moment takes five good ones from 3 stars to 2.
            moment < good ? Evaluation::Good() : Evaluation::Bad();
        }
        EXPECT_EQ(Evaluation::StarCount(), stars) << good << " good, " << bad << " bad";
    }
}

} // namespace
} // namespace Pellbrook
