/*
 * Plays the end of a day after which a new feature is offered for an ad. The fixture sets up two
 * days, of which only the second names a reward, and OpenOffer claims the first day's result to
 * bring the offer up. The tests then decline it, skip or watch its ad, or show each type directly.
 */
#include "day/home/ui_freward.h"

#include "day/day_transition.h"
#include "support/day_test.h"

namespace Pellbrook::Playtest {
namespace {

using FReward::FRewardType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FreeRewardTest : public DayTest {
protected:
    FreeRewardTest() {
        Tuning.Roadmap = 0;
        StartDays({DayOf(), DayOf({{"FRewardType", "ChangeTire"}})});
        EXPECT_FALSE(Scene::FindFirst<Day::UIFReward>()) << "it starts hidden";
    }

    Ref<Day::UIFReward> OpenOffer() {
        Game->TapButton("ResultClaim");
        Game->WaitUntil([] { return bool(Scene::FindFirst<Day::UIFReward>()); });
        return Scene::FindFirst<Day::UIFReward>();
    }
};

TEST_F(FreeRewardTest, TurnsItsModelAndCanBeDeclinedOnlyAfterTheDelay) {
    const auto offer = OpenOffer();
    Game->Wait(1.9f);
    EXPECT_THAT(ButtonNames(), ElementsAre("Unlock"));
    EXPECT_THAT(ShownTexts(), Contains("Tyre change"));
    // The model starts at -30 degrees and turns back 30 degrees a second: 360 - 30 - 57 = 273
    // after 1.9 seconds, within one degree.
    EXPECT_NEAR(offer->_modelContainer->LocalEuler().y, 360 - 30 - 1.9f * 30, 1);
    EXPECT_NE(Scene::FindFirst<Day::DayTransition>()->_light->Euler(), Vec3(0));

    ASSERT_TRUE(Game->TapButton("MaybeLater", 0.3f));
    ASSERT_TRUE(WaitFor("Home"));
    EXPECT_THAT(PlayerData::Data().UnlockedFRewards, IsEmpty());
}

TEST_F(FreeRewardTest, StaysOpenAfterASkippedAdAndUnlocksForGoodAfterAWatchedOne) {
    OpenOffer();
    Game->Wait(1);
    Game->TapButton("Unlock");
    ASSERT_TRUE(Game->TapButton("AdClose"));
    // That this second tap succeeds shows that the offer outlived the skipped ad.
    ASSERT_TRUE(Game->TapButton("Unlock"));
    EXPECT_THAT(PlayerData::Data().UnlockedFRewards, IsEmpty());
    ASSERT_TRUE(Game->TapButton("AdCollect"));
    ASSERT_TRUE(WaitFor("Home"));
    // Two ads were shown but just one was watched to its end, so exactly one reward event may
    // exist.
    EXPECT_THAT(TakeEvents({"ad_receive_reward"}), ElementsAre("ad_receive_reward freward_change_tire"));
    Game->Restart();
    EXPECT_THAT(PlayerData::Data().UnlockedFRewards, ElementsAre(FRewardType::ChangeTire));
}

TEST_F(FreeRewardTest, HasAModelForEveryFeatureAndShowsNothingForNone) {
    const auto offer = OpenOffer();
    for (const FRewardType type : EnumValues<FRewardType>()) {
        const Task<> showing = offer->ShowAsync(type);
        Game->Step();
        // With None there is nothing to wait for and the task ends within the step; other types
        // keep it open for an answer.
        EXPECT_EQ(showing.IsDone(), type == FRewardType::None);
        // All models are checked, so one left on from the previous type is caught too.
        for (const auto& setting : offer->_settings) {
            EXPECT_EQ(setting.Model->IsActive(), setting.Type == type);
        }
    }
}

} // namespace
} // namespace Pellbrook::Playtest
