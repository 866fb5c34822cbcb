/*
 * Plays the game through whole days and checks the states passed, the customers who come, the
 * coins paid and the progress saved. A test hands StartDays a list of day records, with a starting
 * day and a change to the player where it needs them. It then lets the autoplayer run to a state,
 * or steers by tapping buttons and by setting IsWon or IsLost on puppet levels. The results are
 * read from Spectator, the scene and PlayerData, which move on as play does, so the order of taps,
 * waits and checks matters.
 */
#include "core/actors/customer_car.h"
#include "core/actors/customer_message.h"
#include "core/level/global_object_manager.h"
#include "core/save/data_serializer.h"
#include "day/day_camera.h"
#include "day/screens/ui_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/camera/camera_brain.h"
#include "engine/ui/canvas_readying.h"
#include "support/day_test.h"

namespace Pellbrook::Playtest {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::HasSubstr;
using ::testing::Le;

class DayControllerTest : public DayTest {
protected:
    /// The states that the autoplayer passes until the day is over.
    Lines PlayTheDay() {
        Lines states;
        // The day is noted as the predicate is made, before play starts. A state is added when it
        // differs from the last one, so a state that lasts many frames is listed once. Nothing is
        // added after the day has changed, which keeps the next day's first state out of the list.
        EXPECT_TRUE(Game->PlayUntil([&, day = Spectator::Day()] {
            if (Spectator::Day() == day && (states.empty() || states.back() != Spectator::DayState())) {
                states.push_back(Spectator::DayState());
            }
            return Spectator::Day() != day;
        }));
        return states;
    }

    // Empty means that no customer is registered, which differs from CarSkinId::None, a customer
    // who came without a car.
    static std::optional<CarSkinId> HandedOnCar() {
        const ObjectRef car = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::CustomerCar);
        return car ? std::optional(car->Get<CustomerCar>()->CarSkinId()) : std::nullopt;
    }

    static Json VipDay(const std::string& regular = "VanGreen") {
        return DayOf({{"VipData", VisitorIn("MusclePurple")}, {"VisitorData", VisitorIn(regular)}}, "Puppet");
    }
};

TEST_F(DayControllerTest, DayOneGoesStraightToItsLevelsAndLaterDaysFollowTheirRecords) {
    // The same full record serves days one and two: day one passes over its upgrade and its
    // visitor, and day two goes through both.
    const Json full = DayOf({{"IsUpgradeDay", true}, {"VisitorData", VisitorIn("SmallRed")}});
    StartDays({full, full, DayOf()});
    EXPECT_THAT(PlayTheDay(), ElementsAre("FirstDay", "DayFlow", "DayCompleted"));
    EXPECT_THAT(PlayTheDay(), ElementsAre("UpgradeDay", "Visitor", "Home", "DayFlow", "DayCompleted"));
    EXPECT_EQ(HandedOnCar(), std::nullopt) << "yesterday's customer has gone";
    EXPECT_THAT(PlayTheDay(), ElementsAre("Visitor", "Home", "DayFlow", "DayCompleted"));
    // Day four of a list of three takes the first record again, and that one begins with an
    // upgrade.
    EXPECT_EQ(Spectator::DayState(), "UpgradeDay") << "the list repeats";
    EXPECT_THAT(TakeEvents({"day_start", "day_complete"}),
                ElementsAre("day_start 1", "day_complete 1", "day_start 2", "day_complete 2", "day_start 3",
                            "day_complete 3", "day_start 4"));
}

TEST_F(DayControllerTest, WhatTheDaysEndReadiedIsLetGoAsTheNextDayStarts) {
    StartDays({DayOf(), DayOf()});
    ASSERT_TRUE(Game->PlayUntil([] { return Scene::FindFirst<UIRoadmap>() && !ButtonNames().empty(); }));
    // As the day's end readies it, whatever of that was painted meanwhile.
    CanvasReadying::Ready(*UIManager::GetUIRoadmap()->Object());
    // Guards the last check: if nothing were waiting to be painted here, IsIdle would hold at home
    // without showing that anything was let go.
    ASSERT_FALSE(CanvasReadying::IsIdle());
    ASSERT_TRUE(Game->PlayUntilState("Home"));
    EXPECT_TRUE(CanvasReadying::IsIdle()) << "nothing readied for the day's end is left to paint";
}

TEST_F(DayControllerTest, HomeIsSeenThroughTheHomeCameraAlsoWhenNobodyComes) {
    for (const bool isUpgradeDay : {false, true}) {
        // Day one does not stop at home, so Home is first reached on day two, where the second
        // record decides whether an upgrade comes before it.
        StartDays({DayOf(), DayOf({{"IsUpgradeDay", isUpgradeDay}})});
        ASSERT_TRUE(Game->PlayUntilState("Home"));
        Game->Wait(1.5f);
        const auto rig = Scene::FindFirst<Day::DayCamera>();
        EXPECT_EQ(Camera::Current(), rig->GetCamera());
        EXPECT_EQ(rig->_brain->ActiveCamera()->Object(), rig->_vcamHome);
        EXPECT_FALSE(rig->CanDrag);
    }
}

TEST_F(DayControllerTest, AnAcceptedVipPaysAndTakesTheRegularVisitorsPlace) {
    StartDays({VipDay()}, 2);
    ASSERT_TRUE(Game->TapButton("VipAccept"));
    ASSERT_TRUE(Game->TapButton("AdCollect"));
    NextPuppet();
    EXPECT_EQ(HandedOnCar(), CarSkinId::MusclePurple);
    // A VIP pays eight times a day's reward, which is 95 to 105 while there is no income yet: 8 x
    // 95 = 760 and 8 x 105 = 840.
    EXPECT_THAT(PlayerData::Data().CoinCount, AllOf(Ge(760), Le(840)));
}

TEST_F(DayControllerTest, AVipsCoinsStopAtTheLargestBalance) {
    constexpr int Largest = std::numeric_limits<int>::max();
    // Ten coins below the limit, even the smallest VIP reward of 760 would overflow a plain int
    // addition, so the balance has to stop at the limit.
    StartDays({VipDay()}, 2, [](PlayerData& player) { player.CoinCount = Largest - 10; });
    Game->TapButton("VipAccept");
    Game->TapButton("AdCollect");
    NextPuppet();
    EXPECT_EQ(PlayerData::Data().CoinCount, Largest);
}

TEST_F(DayControllerTest, AfterADeclinedVipTheRegularVisitorDrivesOrWalksIn) {
    for (const CarSkinId regular : {CarSkinId::VanGreen, CarSkinId::None}) {
        StartDays({VipDay(EnumName(regular))}, 2);
        ASSERT_TRUE(Game->TapButton("VipNoThanks"));
        // The customer found may still be the VIP, so the test waits for the regular visitor's
        // skin before it looks at the clip.
        ASSERT_TRUE(Game->WaitUntil([&] { return Scene::FindFirst<CustomerCar>()->CarSkinId() == regular; }));
        Game->Wait(0.5f);
        const ClipPtr clip = Scene::FindFirst<CustomerCar>()->CustomerSkin()->ClipPlayer()->Current().Source();
        // Comparing two booleans checks both ways: a visitor on foot plays the walk, and one in a
        // car does not.
        EXPECT_EQ(clip->Name == "VisitorWalk", regular == CarSkinId::None);

        ASSERT_TRUE(Game->PlayUntilState("Home"));
        EXPECT_EQ(Scene::FindAll<CustomerCar>().size(), 1U);
        EXPECT_EQ(HandedOnCar(), regular);
        EXPECT_EQ(Scene::FindFirst<Day::DayCamera>()->IsCustomerOnly, regular == CarSkinId::None);
        EXPECT_EQ(PlayerData::Data().CoinCount, 0);
    }
}

TEST_F(DayControllerTest, AVisitorWhoseCarStaysWaitsAtHomeWithItsBubbleUntilTheLevelsBegin) {
    // The false makes the car stay at the station. It is then not handed on, which is why
    // HandedOnCar is empty below although the customer is still in the scene.
    StartDays({DayOf({{"VisitorData", VisitorIn("SmallRed", false)}}, "Puppet")}, 2);
    ASSERT_TRUE(Game->PlayUntilState("Home"));
    Game->Wait(2.0f);
    const auto visitors = Scene::FindAll<CustomerCar>();
    ASSERT_EQ(visitors.size(), 1U) << "the customer is still at the pump";
    EXPECT_EQ(visitors.front()->CarSkinId(), CarSkinId::SmallRed);
    EXPECT_TRUE(visitors.front()->_customerMessage->Object()->IsActiveInHierarchy()) << "and so is the bubble";
    EXPECT_EQ(HandedOnCar(), std::nullopt);

    ASSERT_TRUE(Game->TapButton("Start"));
    NextPuppet();
    EXPECT_TRUE(Scene::FindAll<CustomerCar>().empty()) << "the customer left with the home view";
}

TEST_F(DayControllerTest, AQuitAtTheResultKeepsTheDayAndAQuitAtTheRoadmapTheCoinsToo) {
    StartDays({DayOf()});
    ASSERT_TRUE(WaitForButton("ResultClaim"));
    Game->Restart();
    // The day counts as done once its result is on screen, while the coins come with the claim.
    // Quitting in between therefore moves on to day two with nothing paid.
    EXPECT_EQ(PlayerData::Data().CurrentDay, 2);
    EXPECT_EQ(PlayerData::Data().CoinCount, 0);

    ASSERT_TRUE(Game->PlayUntilState("Home"));
    Game->TapButton("Start");
    Game->TapButton("ResultClaim");
    ASSERT_TRUE(WaitForButton("RoadmapNext"));
    Game->Restart();
    EXPECT_EQ(PlayerData::Data().CurrentDay, 3);
    EXPECT_THAT(PlayerData::Data().CoinCount, AllOf(Ge(95), Le(105)));
}

TEST_F(DayControllerTest, TheRoadmapShowsTheCompletedDayOfEachThirty) {
    // The expected head is the day modulo 30, less one, but not below 0: day 32 gives 2 and so
    // head 1, while day 30 gives 0 and the head stays at 0.
    for (const auto& [day, head] : {std::pair(1, 0), {29, 28}, {30, 0}, {32, 1}}) {
        StartDays({DayOf()}, day);
        ASSERT_TRUE(Game->PlayUntil([] { return Scene::FindFirst<UIRoadmap>() && !ButtonNames().empty(); }));
        EXPECT_EQ(UIManager::GetUIRoadmap()->Head(), head) << "day " << day;
    }
}

TEST_F(DayControllerTest, ASkippedResultPaysNothingButStillAsksForAReviewOnItsDay) {
    Tuning.ReviewDialogDay = 1;
    Tuning.Roadmap = 0;
    StartDays({DayOf({}, "Puppet")});
    const auto level = NextPuppet();
    level->DayCustomize->SkipResult();
    level->IsWon = true;
    ASSERT_TRUE(Game->TapButton("ReviewNo"));
    ASSERT_TRUE(WaitFor("Home"));
    EXPECT_EQ(PlayerData::Data().CoinCount, 0);

    ASSERT_TRUE(Game->PlayUntil([this] { return Game->Watch().Level() && Game->Watch().Level()->HasBegun(); }));
    // SkipResult was called on the first level and must not carry over, so this win has to bring
    // up a result with its claim button.
    NextPuppet()->IsWon = true;
    EXPECT_TRUE(Game->TapButton("ResultClaim")) << "the next day has its result, and no prompt covers it";
}

TEST_F(DayControllerTest, OffersTheNextDaysFreeRewardOnlyWhileItIsLockedAndOffersAreOn) {
    struct Case {
        int Switch;
        bool IsUnlocked;
        bool IsOffered;
    };
    Tuning.Roadmap = 0;
    for (const Case each : {Case{1, false, true}, {1, true, false}, {0, false, false}}) {
        Tuning.FReward = each.Switch;
        StartDays({DayOf(), DayOf({{"FRewardType", "CarWash"}})}, 1, [each](PlayerData& player) {
            player.UnlockedFRewards.assign(each.IsUnlocked ? 1 : 0, FReward::FRewardType::CarWash);
        });
        Game->TapButton("ResultClaim");
        // An offer waits for an answer and holds the day in DayCompleted. Without one the day ends
        // with no further tap, and six seconds are enough to be home.
        Game->Wait(6);
        EXPECT_EQ(Spectator::DayState(), each.IsOffered ? "DayCompleted" : "Home");
        EXPECT_EQ(std::ranges::count(ButtonNames(), "Unlock"), each.IsOffered ? 1 : 0);
    }
}

TEST_F(DayControllerTest, PlaysOnWhileSavesFailAndSavesOnceTheyWorkAgain) {
    StartDays({DayOf({{"IsUpgradeDay", true}})});
    // A directory that takes the place of the temporary file makes the write fail without touching
    // the save itself.
    const std::filesystem::path obstacle = DataSerializer::Instance().GetFilePath("player_data").string() + ".tmp";
    std::filesystem::create_directory(obstacle);
    ASSERT_TRUE(Game->PlayDays(2));
    EXPECT_GE(PlayerData::Data().UpgradeEquipmentLevel, 2);
    DataSerializer::Instance().WaitForWrites();
    EXPECT_THAT(Logged.TakeErrors(), Contains(HasSubstr("Filed to write file")));
    Logged.TakeWarnings();

    std::filesystem::remove(obstacle);
    // Days one and two ended without a save, so the save of this third day must carry their
    // progress as well: the restart comes up on day four with the upgrade kept.
    ASSERT_TRUE(Game->PlayDays(1));
    Game->Restart();
    EXPECT_EQ(PlayerData::Data().CurrentDay, 4);
    EXPECT_GE(PlayerData::Data().UpgradeEquipmentLevel, 2);
}

TEST_F(DayControllerTest, PlaysOnAfterAMonkeyOnAnyScreen) {
    const Json day = DayOf({{"IsUpgradeDay", true},
                            {"FRewardType", "RepairCar"},
                            {"VipData", VisitorIn("SedanBlack")},
                            {"VisitorData", VisitorIn("None")}});
    for (const std::string button : {"StartDay", "VipAccept", "Start", "ResultMultiply", "RoadmapNext", "Unlock"}) {
        SCOPED_TRACE(button);
        StartDays({button == "Start" ? DayOf() : day}, 2, [](PlayerData& player) { player.CoinCount = 9000; });
        // The cheap frame test stands first, so the buttons are looked up on one frame in ten.
        ASSERT_TRUE(Game->PlayUntil(
            [&] { return Time::FrameCount() % 10 == 0 && std::ranges::count(ButtonNames(), button) > 0; }));
        Game->Monkey(20);
        EXPECT_TRUE(Game->PlayDays(1));
    }
}

TEST_F(DayControllerTest, PlaysOnAfterAMonkeyOnTheFailedScreenAndOnTheSettings) {
    // The monkey may start the day at home, so the next one is won by the autoplayer as well.
    StartDays({DayOf({}, "Puppet"), DayOf(), DayOf()});
    const Ref<PuppetLevel> failed = NextPuppet();
    failed->IsLost = true;
    ASSERT_TRUE(WaitForButton("Retry"));
    Game->Monkey(20);
    // The monkey may have pressed Retry itself, and then there is no button left to tap.
    if (std::ranges::count(ButtonNames(), "Retry") > 0) {
        Game->TapButton("Retry");
    }
    NextPuppet(failed)->IsWon = true;
    ASSERT_TRUE(Game->PlayDays(1));

    ASSERT_TRUE(Game->PlayUntilState("Home"));
    ASSERT_TRUE(Game->TapButton("Settings"));
    ASSERT_TRUE(WaitForButton("Close"));
    Game->Monkey(20);
    EXPECT_TRUE(Game->PlayDays(1));
}

} // namespace
} // namespace Pellbrook::Playtest
