/*
 * Plays the robbery level from the choice at the counter to its end, and checks what becomes of
 * the coins on the counter and in the save. The player either reports, which leads through an ad,
 * or resists by pressing alarm buttons while the robber looks elsewhere. A press under his look
 * costs coins, which an offer at the end can return for another ad. A test calls StartWith,
 * answers, presses the buttons and then deals with the offer; PlayOut runs that whole path for a
 * chosen ending.
 */
#include "core/level/day_customize.h"
#include "core/save/data_serializer.h"
#include "core/save/player_data.h"
#include "day/screens/ui_reward_button.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "sdk/local/ad_conditions.h"
#include "shop/robbery/bag_group.h"
#include "shop/robbery/resist_game.h"
#include "shop/robbery/robbery_game_controller.h"
#include "shop/robbery/robbery_ui.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using namespace Robbery;
using ::testing::Contains;
using ::testing::Not;

// Report is the one ending without a fight. The others resist: never caught, caught and refunded,
// or caught and the refund declined.
enum class Ending { Report, NothingLost, GotBack, Declined };

struct RobberyTest : GameTest {
    void StartWith(int coins, bool adsCome = true) {
        // Only into a fresh record: after a restart the saved one must show.
        Level = StartLevel<RobberyGameController>("Robbery", [coins, adsCome] {
            // With adsCome false no ad loads, so a button that needs one is left waiting.
            Service<Sdk::AdConditions>().FailsToLoad = !adsCome;
            if (!DataSerializer::Instance().ExistsData(PlayerData::DataName)) {
                PlayerData::Data().CoinCount = coins;
            }
        });
    }

    Ref<ResistGameSosButtons> Alarms() const { return Level->_resistGame->_sosButtons; }
    Ref<ResistGameSosButton> Alarm(std::size_t index) const { return (*Alarms())[index]; }
    Vec2 PointOf(std::size_t index) const { return ScreenPointOf(Alarm(index)->Object()); }
    int Counter() const { return Level->_ui->CoinGroup()->Value(); }
    int Saved() const { return PlayerData::Data().CoinCount; }
    bool IsResultSkipped() const { return Level->DayCustomize->IsResultSkipped(); }

    bool IsSeen(std::size_t index) const {
        // Asks whether the sight covers the button on screen, by a ray from the camera through the
        // button's point. AngleOff instead measures in space, from the robber's own position.
        return Level->_robber->RaycastToSight(Level->GetMainCamera()->ScreenPointToRay(PointOf(index)));
    }

    /// Degrees between the robber's look and the button.
    float AngleOff(std::size_t index) const {
        const ObjectRef sight = Level->_robber->Sight()->Object();
        const Vec3 toButton = glm::normalize(Alarm(index)->Object()->Position() - sight->Position());
        // Rounding can push the product of two unit vectors just past 1, for which acos gives no
        // number.
        return glm::degrees(std::acos(std::clamp(glm::dot(sight->Forward(), toButton), -1.0f, 1.0f)));
    }

    void Answer(Ending ending) {
        ASSERT_TRUE(Game->TapButton(ending == Ending::Report ? "ReportButton" : "ResistButton"));
        if (ending == Ending::Report) {
            // Reporting counts only once its ad has been collected. The time allows for the ad to
            // appear.
            ASSERT_TRUE(Game->TapButton("AdCollect", 10));
        }
    }

    /// A quick tap as soon as his look comes over it, or when it is far from it.
    void Press(std::size_t index, bool toBeSeen) {
        // An unseen press asks for more than 16 degrees and not just for IsSeen to be false, so
        // that his look does not reach the button during the tap.
        ASSERT_TRUE(Game->WaitUntil(
            [&] {
                return Alarm(index)->IsLive() && Level->_robber->Sight()->Object()->IsActive() &&
                       (toBeSeen ? IsSeen(index) : AngleOff(index) > 16);
            },
            10));
        Game->Down(PointOf(index));
        Game->Up();
    }

    /// Presses every button, the first `seen` of them while he looks.
    void PressAll(std::size_t seen) {
        for (std::size_t index = 0; index < Alarms()->Count(); ++index) {
            Press(index, index < seen);
            // Holds for a caught press as well: the button goes down either way, and the next one
            // waits for that.
            ASSERT_TRUE(Game->WaitUntil([&] { return Alarm(index)->IsPushed(); }, 1));
        }
    }

    void WaitForOffer() {
        // The offer can exist before it takes taps, so its being interactable is what counts.
        ASSERT_TRUE(Game->WaitUntil([&] { return Level->_ui->GetBackGroup()->_canvasGroup->IsInteractable(); }, 20));
    }

    /// With so few coins that one catch empties the counter and ends the game.
    void PlayOut(Ending ending) {
        // Answer has already collected the ad for a report, which leaves nothing more to play.
        Answer(ending);
        if (ending == Ending::Report) {
            return;
        }
        if (ending == Ending::NothingLost) {
            PressAll(0);
        } else {
            // With 50 coins one catch is enough: the penalty is at least 100, so the counter drops
            // to 0 and the game ends.
            Press(0, true);
        }
        if (ending != Ending::NothingLost) {
            WaitForOffer();
            if (ending == Ending::GotBack) {
                ASSERT_TRUE(Game->TapButton("GetBackButton"));
                ASSERT_TRUE(Game->TapButton("AdCollect", 10));
            } else {
                // The refusal shows up only some time after the offer, hence the longer limit.
                ASSERT_TRUE(Game->TapButton("GetBackNoThanks", 5));
            }
        }
    }

    Ref<RobberyGameController> Level;
};

// One way through the level and what it must leave behind. Offers says whether the refund was on
// show, and SkipsResult whether the result is left out afterwards.
struct EndingCase {
    Ending Way;
    int SavedAfter;
    bool SkipsResult;
    bool Offers;
};

struct Endings : RobberyTest, ::testing::WithParamInterface<EndingCase> {};

TEST_P(Endings, LeaveTheSavedCoinsAsTheyShouldAndWriteThem) {
    const EndingCase& ending = GetParam();
    StartWith(50);
    PlayOut(ending.Way);
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 30));
    EXPECT_EQ(Saved(), ending.SavedAfter);
    EXPECT_EQ(Counter(), ending.SavedAfter) << "the counter ends where the saved coins are";
    EXPECT_EQ(IsResultSkipped(), ending.SkipsResult);
    if (ending.Offers) {
        // A tenth of 50 would be 5, so the minimum of 100 applies. The offer names that full sum
        // although the counter could give only 50.
        EXPECT_EQ(Level->_ui->GetBackGroup()->_coinAmount->GetText(), "+100")
            << "a whole penalty, more than the counter lost";
    }
    // Reads the record back after a restart, so the coins must have reached the file and not just
    // memory. StartWith is not used here, as it opens a level.
    Game->Restart();
    EXPECT_EQ(PlayerData::Data().CoinCount, ending.SavedAfter);
}

INSTANTIATE_TEST_SUITE_P(Robbery, Endings,
                         ::testing::Values(EndingCase{Ending::Report, 50, false, false},
                                           EndingCase{Ending::NothingLost, 50, false, false},
                                           EndingCase{Ending::GotBack, 50, true, true},
                                           EndingCase{Ending::Declined, 0, true, true}),
                         [](const auto& ending) { return std::string(EnumName(ending.param.Way)); });

TEST_F(RobberyTest, TheArrestTakesTheViewOffTheCounter) {
    StartWith(50);
    const ObjectRef camera = Level->GetMainCamera()->Object();
    const Vec3 counter = camera->Position();
    Answer(Ending::Report);
    Game->Wait(1.5f);
    // The position was noted before the answer, so any distance comes from the arrest.
    EXPECT_GT(glm::distance(camera->Position(), counter), 0.3f) << "the camera follows the officer in";
}

TEST_F(RobberyTest, TheLastButtonEndsTheGameAlsoWhenItsTapIsCaught) {
    // A catch costs 500 here and leaves plenty, so the game can end only because the last button
    // is down, not because the counter is empty.
    StartWith(5000);
    Answer(Ending::NothingLost);
    for (std::size_t index = 0; index < 3; ++index) {
        Press(index, false);
        ASSERT_TRUE(Game->WaitUntil([&] { return Alarm(index)->IsPushed(); }, 1));
    }
    Press(3, true);
    WaitForOffer();
    EXPECT_EQ(Counter(), 4500) << "a tenth of the coins at the start";
    EXPECT_TRUE(Alarm(3)->IsPushed()) << "the sight does not shield the button behind it";
}

TEST_F(RobberyTest, EachCatchCostsATenthButNoLessThanTheMinimumAndFillsTheBag) {
    // A tenth of 1999 in whole coins is 199, which is above the minimum of 100. It is taken from
    // the starting sum each time: 1800, 1601, 1402. A tenth of what is left would take only 180 at
    // the second catch.
    StartWith(1999);
    Answer(Ending::NothingLost);
    const Ref<BagGroup> bag = Level->_bag;
    std::vector<BagGroup::State> bags;
    std::vector<int> counters;
    for (std::size_t index = 0; index < 3; ++index) {
        Press(index, true);
        // After a catch the alarms are off for a while. Once they are on again, the bag and the
        // counter show its result.
        ASSERT_TRUE(Game->WaitUntil([&] { return Alarms()->Enabled(); }, 10));
        bags.push_back(bag->CurrentState());
        counters.push_back(Counter());
    }
    using enum BagGroup::State;
    // The second catch fills the bag, and a third leaves it full.
    EXPECT_EQ(bags, (std::vector{Half, Full, Full}));
    EXPECT_EQ(counters, (std::vector{1800, 1601, 1402}));
    // Three catches have paid out, yet no more coins exist than one payout may use, so the same
    // ones are used again.
    EXPECT_LE(Level->_ui->CoinGroup()->CoinsCreated(), ResistGame::CoinsPerPayOut);

    // The last press goes unseen, so the offer stays at three catches: 3 * 199 = 597.
    Press(3, false);
    WaitForOffer();
    EXPECT_EQ(Level->_ui->GetBackGroup()->_coinAmount->GetText(), "+597");
}

TEST_F(RobberyTest, AnEmptyCounterEndsTheGameAfterOneCatchOfTheMinimum) {
    StartWith(0);
    Answer(Ending::NothingLost);
    Press(0, true);
    WaitForOffer();
    // The first catch finds nothing to take and ends the game, so the second button is never
    // reached.
    EXPECT_FALSE(Alarm(1)->IsPushed());
    EXPECT_EQ(Level->_ui->GetBackGroup()->_coinAmount->GetText(), "+100");
    ASSERT_TRUE(Game->TapButton("GetBackNoThanks", 5));
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 5));
    // The penalty of 100 is not taken below zero.
    EXPECT_EQ(Saved(), 0);
}

TEST_F(RobberyTest, DecliningTakesOnlyWhatWasLostAndKeepsTheIncomeEarnedMeanwhile) {
    StartWith(1000);
    Answer(Ending::NothingLost);
    PressAll(1);
    // Earned while the game is still open. Writing the counter's 900 into the save would lose
    // these 30; taking off the loss gives 930.
    PlayerData::Data().AddCoins(30);
    WaitForOffer();
    ASSERT_TRUE(Game->TapButton("GetBackNoThanks", 5));
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 5));
    EXPECT_EQ(Saved(), 1000 + 30 - 100);
}

TEST_F(RobberyTest, TheOfferCanBeDeclinedOnlyAfterAPauseAndADeclineCallsOffTheWaitForTheAd) {
    StartWith(1000, false);
    Answer(Ending::NothingLost);
    PressAll(1);
    WaitForOffer();
    // The offer already takes taps here, but the refusal is not among the buttons yet.
    EXPECT_THAT(ButtonNames(), Not(Contains("GetBackNoThanks")));
    ASSERT_TRUE(Game->TapButton("GetBackButton"));
    const Ref<UIRewardButton> getBack = Level->_ui->GetBackGroup()->_rewardButton->Button();
    // No ad comes, so the button keeps loading until the refusal below calls it off.
    EXPECT_TRUE(getBack->IsLoading());

    ASSERT_TRUE(Game->TapButton("GetBackNoThanks", 5));
    EXPECT_FALSE(getBack->IsLoading()) << "no ad may come for an offer that was turned down";
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 5));
    EXPECT_EQ(Saved(), 900);
    Logged.TakeWarnings();
}

TEST_F(RobberyTest, AReportAdClosedEarlyLeavesTheChoiceOpenAndEarlyTapsAreIgnored) {
    StartWith(300);
    // Active, but still growing, so the tap that follows must have no effect.
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->_ui->ResistButton()->Object()->IsActive(); }, 10));
    Game->Tap(ScreenPointOf(Level->_ui->ResistButton()->Object()));
    EXPECT_TRUE(Level->_ui->ResistButton()->Object()->IsActive()) << "a tap while it grows";

    ASSERT_TRUE(Game->TapButton("ReportButton"));
    // Closed before its end, the ad earns no report, and both choices must remain.
    ASSERT_TRUE(Game->TapButton("AdClose", 5));
    Game->Wait(0.5f);
    Game->Tap(PointOf(0));
    Game->Wait(0.5f);
    EXPECT_FALSE(Alarm(0)->IsPushed()) << "the alarms take no tap before the player resists";
    Game->Wait(0.5f);
    ASSERT_TRUE(Game->TapButton("ResistButton"));
    // Nobody sees these presses, so nothing is lost and the level ends without an offer.
    PressAll(0);
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 10));
    EXPECT_EQ(Saved(), 300);
}

TEST_F(RobberyTest, AFailedSaveIsLoggedAndTheLevelEndsAllTheSame) {
    StartWith(50);
    // A directory under the name of the save's temporary file makes writing that file fail.
    const std::filesystem::path obstacle =
        DataSerializer::Instance().GetFilePath(PlayerData::DataName).string() + ".tmp";
    std::filesystem::create_directories(obstacle);
    PlayOut(Ending::Declined);
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 30));
    // The coins in memory are settled although the file could not be written.
    EXPECT_EQ(Saved(), 0);
    EXPECT_THAT(Logged.TakeErrors(), Not(::testing::IsEmpty()));
    Logged.TakeWarnings();
    // Cleared away so that later saves can write again; remove takes a directory only when it is
    // empty, as this one is.
    std::filesystem::remove(obstacle);
}

} // namespace
} // namespace Pellbrook::Playtest
