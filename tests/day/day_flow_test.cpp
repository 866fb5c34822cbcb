/*
 * Runs days made of puppet levels and checks how the flow moves on, retries, resumes and lets go
 * of what it held. The tests force each outcome through flags or requests on the current puppet,
 * then fetch the following one with NextPuppet, passing the old level so as not to get it back. A
 * reference reads false once its level is destroyed, which shows when the flow has let it go.
 */
#include "engine/mesh/mesh_cache.h"
#include "support/day_test.h"

namespace Pellbrook::Playtest {
namespace {

using ::testing::ElementsAre;

class DayFlowTest : public DayTest {
protected:
    void StartWithPuppets(int count) {
        const Json entry{{"LevelData", "Puppet"}, {"TransitionType", "Immediately"}};
        StartDays({{{"DayLevels", std::vector(count, entry)}}});
    }
};

TEST_F(DayFlowTest, CountsEveryStageAsALevelAndResumesTheSameController) {
    StartWithPuppets(3);
    const auto first = NextPuppet();
    first->IsWon = true;
    const auto second = NextPuppet(first);
    // One more frame lets the destruction of the old level take effect before its reference is
    // read.
    Game->Step();
    EXPECT_FALSE(first);

    int resumed = 0;
    for (const int stage : {1, 2}) {
        // A request to proceed wins over a failure.
        second->IsLost = true;
        // The callback clears the failure set above, since the level could otherwise fail as soon
        // as it resumes. The same object goes on, so its StartCount stays at 1.
        second->RequestProceedLevelInternally([&] {
            second->IsLost = false;
            ++resumed;
        });
        ASSERT_TRUE(Game->WaitUntil([&] { return resumed == stage; }));
    }
    EXPECT_EQ(second->StartCount, 1);
    EXPECT_EQ(Camera::Current(), second->MainCamera) << "a plain stage cut keeps the view";
    second->IsWon = true;
    const auto third = NextPuppet(second);
    // With both flags set the win counts: the day completes and no level_failed event is logged.
    third->IsWon = third->IsLost = true;

    ASSERT_TRUE(WaitFor("DayCompleted"));
    // Resumed stages are numbered like levels: the first level takes 00011, the second 00012, its
    // two resumes 00013 and 00014, and the third level 00015.
    EXPECT_THAT(TakeEvents({"level_start", "level_failed"}),
                ElementsAre("level_start 00011", "level_start 00012", "level_start 00013", "level_start 00014",
                            "level_start 00015"));
    EXPECT_TRUE(third) << "the last level is the backdrop of the result";
    ASSERT_TRUE(Game->PlayDays(1));
    Game->Step();
    EXPECT_FALSE(third);
}

TEST_F(DayFlowTest, RetriesAFailedLevelAfreshUnlessItFailedInternally) {
    StartWithPuppets(1);
    const auto failed = NextPuppet();
    failed->IsLost = true;
    ASSERT_TRUE(Game->TapButton("Retry"));
    const auto fresh = NextPuppet(failed);
    Game->Step();
    EXPECT_FALSE(failed);
    EXPECT_EQ(Camera::Current(), fresh->MainCamera);

    bool isResumed = false;
    // The callback is held back until Retry is tapped. The same level then goes on, where a plain
    // failure has it replaced by a new one.
    fresh->RequestFailLevelInternally([&] { isResumed = true; });
    ASSERT_TRUE(WaitForButton("Retry"));
    EXPECT_FALSE(isResumed);
    Game->TapButton("Retry");
    ASSERT_TRUE(Game->WaitUntil([&] { return isResumed; }));
    EXPECT_EQ(fresh->StartCount, 1);

    fresh->IsWon = true;
    ASSERT_TRUE(WaitFor("DayCompleted"));
    // A retry logs another start under the same number, whether the level was replaced or resumed.
    EXPECT_THAT(TakeEvents({"level_"}), ElementsAre("level_start 00011", "level_failed 00011", "level_start 00011",
                                                    "level_failed 00011", "level_start 00011", "level_complete 00011"));
}

bool isCached(const std::string& key) {
    return std::ranges::count(CachedMeshKeys(), key) > 0;
}

// What was readied for a level went as the level began, though a level shows some of it only later, such as the
// sorting customer who walks in: the first frame of the walk modelled her again. It goes once the level after begins.
TEST_F(DayFlowTest, HoldsWhatWasReadiedForALevelWhileItPlays) {
    for (const std::string name : {"First", "Second", "Third"}) {
        AddLevel(name);
    }
    const auto entry = [](const std::string& name) {
        return Json{{"LevelData", name}, {"TransitionType", "Immediately"}};
    };
    // The player is left as it is; the callback serves to register the readying while the game is
    // set up. The mesh keys come from the record names, so each level needs a name of its own.
    StartDays({{{"DayLevels", {entry("First"), entry("Second"), entry("Third")}}}}, 1, [](PlayerData&) {
        // Each record readies a model of its own, which its puppet never shows.
        LevelCatalogue::AddRecordReadying(
            "Puppet", [](const LevelDataBase& record) { CachedMesh("Readied/" + record.Name, [] { return Mesh(); }); });
    });
    const auto first = NextPuppet();
    // The next level is readied while the current one plays, so Second's model appears during
    // First and Third's during Second.
    ASSERT_TRUE(Game->WaitUntil([] { return isCached("Readied/Second"); }));
    first->IsWon = true;
    const auto second = NextPuppet(first);
    Game->Step();
    EXPECT_TRUE(isCached("Readied/Second")) << "held while its level plays";
    ASSERT_TRUE(Game->WaitUntil([] { return isCached("Readied/Third"); }));
    second->IsWon = true;
    NextPuppet(second);
    Game->Step();
    EXPECT_FALSE(isCached("Readied/Second")) << "let go once the level after has begun";
}

} // namespace
} // namespace Pellbrook::Playtest
