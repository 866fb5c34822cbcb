/*
 * Plays the sorting level by touch and checks its rules on the board model: picking, placing,
 * dragging, locked rows, the customer's ending and the tutorial hand. A test calls Open, which
 * starts a record and fills Level, and then names places by row and index; the helpers turn these
 * into screen points through the camera. The last tests leave the play aside and check how
 * placement text is split into lines and refused when a stage could not be won.
 */
#include "core/actors/customer_skin.h"
#include "core/helpers/playable_director_player.h"
#include "core/level/level_catalogue.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "shop/sorting/customer_timeline.h"
#include "shop/sorting/sorting_game_controller.h"
#include "shop/sorting/sorting_main.h"
#include "shop/sorting/sorting_position.h"
#include "shop/sorting/sorting_row.h"
#include "shop/sorting/ui_tutorial.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using namespace Sorting;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Sorting1 starts as "AAAB", "BBBA" and two empty rows.
struct SortingTest : GameTest {
    // May be called again within a test: Level is replaced by the newly started one, so references
    // taken from the former level should not be carried over.
    void Open(const std::string& record = "Sorting1") {
        Level = StartLevel<SortingGameController>(record);
        Game->Wait(0.5f);
    }

    Ref<SortingMain> Board() const { return Level->CurrentBoard(); }
    Ref<SortingPosition> At(int row, int index) const { return Board()->Rows().at(row)->Positions().at(index); }
    // Aims 0.2 above the place's origin, so that the touch lands on the item standing there and
    // not at its foot.
    Vec2 PointOf(int row, int index) const {
        return ScreenPointOf(At(row, index)->Object()->Position() + Vec3(0, 0.2f, 0));
    }

    // The wait after the lift gives the item time to move before the board is looked at again.
    void Tap(int row, int index) {
        Game->Down(PointOf(row, index));
        Game->Up();
        Game->Wait(0.2f);
    }

    Ref<SortingGameController> Level;
};

TEST_F(SortingTest, ATapPicksAnItemAndASecondTapPutsItOnAnEmptyPlaceOrBack) {
    Open();
    // The item is remembered before the tap, so that the later checks compare identity and not
    // merely whether some item of the same kind stands there.
    const Ref<SortingItem> item = At(0, 3)->Item();
    Tap(0, 3);
    EXPECT_TRUE(Board()->IsHolding());
    Tap(1, 0);
    EXPECT_FALSE(Board()->IsHolding()) << "a filled place sends the item back";
    EXPECT_EQ(At(0, 3)->Item(), item);

    Tap(0, 3);
    Tap(2, 1);
    EXPECT_FALSE(At(0, 3)->IsFilled());
    EXPECT_EQ(At(2, 1)->Item(), item);
}

TEST_F(SortingTest, ADragPutsTheItemWhereItIsHeldOver) {
    Open();
    const Ref<SortingItem> item = At(1, 3)->Item();
    const Vec2 from = PointOf(1, 3);
    // The item rides above the finger, so the finger aims below the place.
    const Vec2 to = ScreenPointOf(At(3, 2)->Object()->Position() - Vec3(0, 0.12f, 0));
    Game->Down(from);
    // Twenty even moves carry the finger along. Counting from 1 to 20 skips the start, which was
    // already pressed, and makes the last move land exactly on the target.
    for (int i = 1; i <= 20; ++i) {
        Game->Move(glm::mix(from, to, static_cast<float>(i) / 20));
    }
    EXPECT_TRUE(Board()->IsHolding());
    Game->Up();
    Game->Wait(0.2f);
    EXPECT_EQ(At(3, 2)->Item(), item);
}

TEST_F(SortingTest, ADragLiftedInTheFrameOfItsPickOrUnseenLeavesNothingHeld) {
    Open();
    const Ref<SortingItem> item = At(0, 3)->Item();
    const Vec2 from = PointOf(0, 3);
    // The three events are queued with no frame run in between, so the pick and the lift are
    // handled together. The item must end up back in its place, although the finger had moved 200
    // pixels away.
    Pointer::Push({Touch::Kind::Down, from});
    Pointer::Push({Touch::Kind::Move, from + Vec2(0, -200)});
    Pointer::Push({Touch::Kind::Up, from + Vec2(0, -200)});
    Game->Wait(0.5f);
    EXPECT_FALSE(Board()->IsHolding());
    EXPECT_EQ(At(0, 3)->Item(), item);

    Game->Down(from);
    // Waiting a little beyond HoldSeconds makes the press count as a hold, so the item is in hand
    // although the finger has not moved.
    Game->Wait(SortingMain::HoldSeconds + 0.1f);
    ASSERT_TRUE(Board()->IsHolding());
    // Takes the finger away without an Up event being pushed here. The board has to notice by
    // itself that the touch is gone.
    Pointer::Lift();
    Game->Wait(0.3f);
    EXPECT_FALSE(Board()->IsHolding());
}

TEST_F(SortingTest, EveryItemShowsItsPrintedFrontToThePlayer) {
    Open();
    const Vec3 eye = Level->_mainCamera->Object()->Position();
    for (int row = 0; row < 2; ++row) {
        for (int index = 0; index < 4; ++index) {
            const ObjectRef look = At(row, index)->Item()->Object()->Find("Look");
            ASSERT_TRUE(look);
            // A positive dot product means that the angle between the look's forward direction and
            // the way to the eye is under 90 degrees, so the front faces the camera.
            EXPECT_GT(glm::dot(look->Forward(), eye - look->Position()), 0) << "row " << row << ", place " << index;
        }
    }
}

TEST_F(SortingTest, ItemsOfASortedRowCannotBePickedUp) {
    Open();
    // Sorts row 0 in two moves: the B of "AAAB" goes to the empty row 2, then the A at the end of
    // "BBBA" takes the freed place, which leaves "AAAA".
    Tap(0, 3);
    Tap(2, 0);
    Tap(1, 3);
    Tap(0, 3);
    ASSERT_TRUE(Board()->Rows()[0]->IsSorted());
    Tap(0, 1);
    EXPECT_FALSE(Board()->IsHolding());
}

TEST_F(SortingTest, TheCustomerTakesTheCentreItemOfTheLastBoardAndTheLevelEnds) {
    Open();
    const Ref<CameraBrain> brain = Level->_mainCamera->Object()->Get<CameraBrain>();
    // Plays the boards until the customer's timeline starts; the second that follows lets the
    // camera change over before the active camera is asked for.
    ASSERT_TRUE(Game->PlayUntil([&] { return Level->_customerTimeline->_timeline->IsPlaying(); }));
    Game->Wait(1);
    EXPECT_TRUE(brain->ActiveCamera()->Object()->IsWithin(Level->_customerTimeline->Object()))
        << "the boards' shots are off, and the customer's shows: " << brain->ActiveCamera()->Object()->Name;
    ASSERT_TRUE(Game->PlayLevel());
    EXPECT_TRUE(Level->IsLevelCompleted());
    // Asked again after the end, the last board still yields the item, which by now hangs below
    // the customer's timeline in the object tree.
    const Ref<SortingItem> taken = Board()->PickCenterItem();
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->Object()->IsWithin(Level->_customerTimeline->Object())) << "the customer has it in hand";
}

TEST_F(SortingTest, TheShopperIsTheOneThatTheRecordNames) {
    for (const auto& [record, shopper] : {std::pair{"Sorting1", "Female08"}, std::pair{"Sorting4", "Female15"}}) {
        Open(record);
        ASSERT_TRUE(Game->PlayUntil([&] { return Level->_customerTimeline->_timeline->IsPlaying(); }));
        EXPECT_EQ(Level->_customerTimeline->_skin->Model()->Name, shopper) << record;
    }
}

TEST_F(SortingTest, TheHandGoesAtTheFirstPressHeldAMoment) {
    Open();
    const Ref<UITutorial> tutorial = Level->_uiTutorial;
    ASSERT_TRUE(tutorial->IsHandShown());
    // Down and Up fall into one frame here, while the later press is held for a tenth of a second
    // before the lift. The hand goes on the second, and the text stays.
    Pointer::Push({Touch::Kind::Down, {540, 300}});
    Pointer::Push({Touch::Kind::Up, {540, 300}});
    Game->Wait(0.2f);
    EXPECT_TRUE(tutorial->IsHandShown()) << "a tap within one frame is too short";
    Game->Down({540, 300});
    Game->Wait(0.1f);
    Game->Up();
    EXPECT_FALSE(tutorial->IsHandShown());
    EXPECT_TRUE(tutorial->IsTextShown());
}

TEST(SortingPlacementTest, LinesEndingInCarriageReturnsParseAsOnes) {
    EXPECT_EQ(SortingGameMasterVO::Lines("AB..\r\nBA..\r\n....\r\n...."),
              SortingGameMasterVO::Lines("AB..\nBA..\n....\n...."));
    EXPECT_EQ(SortingGameMasterVO::Lines("A\n\nB").size(), 3U) << "an empty line counts";
}

using SortingRecordTest = GameTest;

TEST_F(SortingRecordTest, APlacementThatCannotStartAWinnableStageIsRefusedWithTheReason) {
    // The doubled braces are literal ones for the formatter. The placements are raw strings, so
    // their \n reaches the JSON parser as an escape and becomes a line break there.
    const auto read = [](std::string_view placement) {
        const std::string json = fmt::format(R"({{"Type": "SortingData", "LevelControllerPrefab": "Levels/Sorting",
            "Master1": {{"Placement": "{}", "PrefabA": "Sorting/Soda", "PrefabB": "Sorting/Crisps",
            "PrefabC": "Sorting/Milk"}}, "CustomerSettings": {{"Enabled": false}}}})",
                                             placement);
        LevelCatalogue::Read(RecordValue::Parse(json, "Bad.json"), "Bad");
    };
    // Each placement breaks one rule: too few lines, a short line, rows that are complete from the
    // start, no room to move, and a kind that does not fill a row. "AAAB" with "BBB." holds three
    // A and four B. The message must name the field as well as the reason.
    const std::pair<std::string, std::string> cases[] = {
        {R"(AAAB\nBBBA\n....)", "needs 4 lines"},          {R"(AAAB\nBBBA\n..\n....)", "line 3 has fewer than 4"},
        {R"(AAAA\nBBBB\n....\n....)", "sorted already"},   {R"(AAAB\nBBBA\nCCCC\nCCCC)", "no position is empty"},
        {R"(AAAB\nBBB.\n....\n....)", "there are 3 of A"},
    };
    Start({.Level = "Sorting1"});
    EXPECT_NO_THROW(read(R"(AAAB\r\nBBBA\r\n....\r\n....)"));
    for (const auto& [placement, reason] : cases) {
        EXPECT_THAT([&] { read(placement); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Master1.Placement"), HasSubstr(reason))));
    }
}

} // namespace
} // namespace Pellbrook::Playtest
