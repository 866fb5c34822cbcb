/*
 * Cleans car parts by moving a simulated finger and checks the tool's movement, the rule for when
 * a part counts as clean, the order of the parts and the reading of their records. FingerFor turns
 * a wanted tool position into the touch that leads there, and the tests then watch the tool's
 * markers, dust and trail of stamps. The day test runs the same level inside a day, where a camera
 * flight comes between the parts. The last test feeds records straight to the catalogue.
 */
#include "core/level/level_catalogue.h"
#include "engine/render/camera.h"
#include "forecourt/deepclean/deep_clean_game_controller.h"
#include "support/day_test.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using namespace DeepClean;
using Cleaner = DeepCleanCleanerController;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct DeepCleanTest : GameTest {
    void Open(const std::string& record) {
        Level = StartLevel<DeepCleanGameController>(record);
        Game->Wait(0.3f);
    }

    Ref<Cleaner> Tool(const Ref<DeepCleanGame>& part) const { return part->CleanerController(); }
    ObjectRef Trail(const Ref<DeepCleanGame>& part) const { return Tool(part)->_stencilPrefab->Parent(); }

    /// Where the finger goes for the tool to come to `place`.
    Vec2 FingerFor(const Ref<DeepCleanGame>& part, Vec3 place) const {
        // Undoes the tool's lead over the finger. A tool that moves vertically is led along y on
        // the surface's z plane; otherwise it is led along z at the surface's height. The two
        // offsets have opposite signs, so swapping the branches would send the tool to the wrong
        // place.
        const ObjectRef surface = part->Object()->Find(Cleaner::TouchSurfaceName);
        if (Tool(part)->_verticalMovement) {
            return ScreenPointOf(Vec3(place.x, place.y - Cleaner::AheadOfFinger, surface->Position().z));
        }
        return ScreenPointOf(Vec3(place.x, surface->Position().y, place.z + Cleaner::AheadOfFinger));
    }

    Ref<DeepCleanGameController> Level;
};

TEST_F(DeepCleanTest, TheToolFollowsTheFingerOnItsOwnPlaneWithinItsBoundsAndStampsOnlyWhenItMoves) {
    Open("DeepCleanSeat");
    const Ref<DeepCleanGame> seat = Level->_seatGame;
    const Ref<Cleaner> tool = Tool(seat);
    const Vec3 start = tool->StartPosition();
    // A point 30 % of the way between the bounds lies inside them, so clamping cannot alter the
    // expected position.
    const Vec3 goal = Lerp(tool->_localMinBounds, tool->_localMaxBounds, 0.3f);

    Game->Down(FingerFor(seat, goal));
    EXPECT_EQ(tool->Object()->Position(), start) << "the touch that goes down does not move it";
    Game->Step();
    EXPECT_NEAR(tool->Object()->Position().x, goal.x, 1e-3f);
    EXPECT_NEAR(tool->Object()->Position().z, goal.z, 1e-3f);
    EXPECT_EQ(tool->Object()->Position().y, start.y);

    const int stamps = Trail(seat)->ChildCount();
    Game->Wait(0.3f);
    EXPECT_EQ(Trail(seat)->ChildCount(), stamps) << "a resting tool makes no new stamps";

    // The screen's corner is far outside the part, so the tool must stop at a bound in both x and
    // z. Which of the two bounds it is depends on the camera, hence the either-or checks.
    Game->Move({0, 0});
    Game->Step();
    const Vec3 corner = tool->Object()->Position();
    EXPECT_EQ(corner.y, start.y);
    EXPECT_TRUE(corner.x == tool->_localMinBounds.x || corner.x == tool->_localMaxBounds.x);
    EXPECT_TRUE(corner.z == tool->_localMinBounds.z || corner.z == tool->_localMaxBounds.z);
    EXPECT_GT(Trail(seat)->ChildCount(), stamps);
    Game->Up();
}

TEST_F(DeepCleanTest, WithTwoMarkersLeftThePartIsCleanAndEveryDirtySightGoesAtOnce) {
    Open("DeepCleanSeat");
    const Ref<DeepCleanGame> seat = Level->_seatGame;
    const Ref<Cleaner> tool = Tool(seat);
    // A copy, because the tool's own list gets shorter as markers are wiped and the indices below
    // must keep their meaning.
    const std::vector<ObjectRef> markers = tool->ClearColliders();
    // Guarantees that the loop below wipes at least one marker.
    ASSERT_GT(markers.size(), Cleaner::MarkersLeftWhenClean + 1);

    Game->Down(FingerFor(seat, markers.front()->Position()));
    // Stops one marker short of clean. With 6 markers and 2 allowed to remain, i runs from 0 to 2
    // and 3 markers are left; the third last, index 3, is then wiped separately to catch the
    // moment of the change.
    for (std::size_t i = 0; i + Cleaner::MarkersLeftWhenClean + 1 < markers.size(); ++i) {
        Game->Move(FingerFor(seat, markers[i]->Position()));
        Game->Wait(0.1f);
        Game->Move(FingerFor(seat, markers[i]->Position()));
        Game->Wait(0.1f);
        EXPECT_FALSE(markers[i]->IsActive());
    }
    const std::size_t dustLeft = tool->DustObjects().size();
    // With no dust left, the loop that checks the hidden dust would pass without checking
    // anything.
    ASSERT_GT(dustLeft, 0) << "some crumbs were out of the way";
    EXPECT_TRUE(tool->_dirtyPassObject->IsActive());

    const ObjectRef thirdLast = markers[markers.size() - Cleaner::MarkersLeftWhenClean - 1];
    Game->Move(FingerFor(seat, thirdLast->Position()));
    ASSERT_TRUE(Game->WaitUntil([&] { return !thirdLast->IsActive(); }, 0.3f));
    EXPECT_EQ(tool->ClearColliders().size(), Cleaner::MarkersLeftWhenClean);
    EXPECT_EQ(tool->DustObjects().size(), dustLeft) << "hidden, not counted off";
    for (const ObjectRef& dust : tool->DustObjects()) {
        EXPECT_FALSE(dust->IsActive());
    }
    // The dust is hidden together with the last needed marker, but the dirty pass, the trail and
    // the win particles are checked after one more frame.
    Game->Step();
    EXPECT_FALSE(tool->_dirtyPassObject->IsActive());
    EXPECT_FALSE(Trail(seat)->IsActive());
    EXPECT_TRUE(tool->_winParticles->IsActive());
    Game->Up();
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 1.5f));
}

TEST_F(DeepCleanTest, ThePartsArePlayedInTheRecordsOrderEachThroughItsOwnCamera) {
    Open("DeepCleanFull");
    EXPECT_EQ(Level->GetMainCamera(), Level->_steeringWheelGame->MainCamera());
    EXPECT_FALSE(Level->_seatGame->Object()->IsActive());
    // The wheel part going inactive marks the handover, and by then the seat, the level's main
    // camera and the current camera must all have changed.
    ASSERT_TRUE(Game->PlayUntil([&] { return !Level->_steeringWheelGame->Object()->IsActive(); }));
    EXPECT_TRUE(Level->_seatGame->Object()->IsActive());
    EXPECT_EQ(Level->GetMainCamera(), Level->_seatGame->MainCamera());
    EXPECT_EQ(Camera::Current(), Level->_seatGame->MainCamera());
    EXPECT_FALSE(Level->IsLevelCompleted());

    // A part that is clean when it begins ends at once, with its cheer.
    Tool(Level->_seatGame)->_clearColliders.resize(Cleaner::MarkersLeftWhenClean);
    Game->Step();
    EXPECT_TRUE(Tool(Level->_seatGame)->_winParticles->IsActive());
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 1.5f));

    Open("DeepCleanSeat");
    // This record names the seat alone: one game is played, and the wheel, though present in the
    // level, stays inactive to the end.
    EXPECT_EQ(Level->Games().size(), 1);
    EXPECT_EQ(Level->GetMainCamera(), Level->_seatGame->MainCamera());
    ASSERT_TRUE(Game->PlayUntil([&] { return Level->IsLevelCompleted(); }));
    EXPECT_FALSE(Level->_steeringWheelGame->Object()->IsActive());
}

using DeepCleanDayTest = DayTest;

// In a day the camera flies from the wheel down to the seat: the seat's hint waits until it has come.
TEST_F(DeepCleanDayTest, TheWheelAndTheSeatAreTwoLevelsOfTheDayAndTheSeatsHintWaitsForTheCamera) {
    // One record with two types. The day turns it into two levels, which is why two completions
    // are expected at the end.
    AddLevel("Valet", {{"Type", "DeepCleanData"},
                       {"LevelControllerPrefab", "Levels/DeepClean"},
                       {"Types", {"SteeringWheel", "Seat"}}});
    StartDays({DayOf({}, "Valet")});
    // The cast gives an empty reference while the day shows something else, so this plays on until
    // the cleaning level is up.
    ASSERT_TRUE(Game->PlayUntil([&] { return bool(Game->Watch().Level().As<DeepCleanGameController>()); }));
    const auto level = Game->Watch().Level().As<DeepCleanGameController>();
    const Ref<DeepCleanGame> seat = level->_seatGame;
    const ObjectRef hint = seat->Object()->FindDescendant("Hint");
    ASSERT_TRUE(hint);

    ASSERT_TRUE(Game->PlayUntil([&] { return seat->Object()->IsActive(); }));
    bool isShownOnTheWay = false;
    ASSERT_TRUE(Game->PlayUntil([&] {
        // The flag latches: one frame with the hint active before the seat's camera is current is
        // enough to fail, even if the hint disappears again before the flight ends.
        isShownOnTheWay = isShownOnTheWay || (hint->IsActive() && Camera::Current() != seat->MainCamera());
        return Camera::Current() == seat->MainCamera();
    }));
    EXPECT_FALSE(isShownOnTheWay);
    // The hint may need one frame after the camera's arrival to appear.
    Game->Step();
    EXPECT_TRUE(hint->IsActive());

    ASSERT_TRUE(Game->PlayUntil([&] { return Game->Watch().DayState() == "DayCompleted"; }));
    EXPECT_THAT(TakeEvents({"level_complete"}), ElementsAre("level_complete 00011", "level_complete 00012"));
}

TEST_F(DeepCleanTest, ARecordWithNothingToCleanIsRefusedWithTheReason) {
    Start({.Level = "DeepCleanSeat"});
    const auto read = [](std::string_view types) {
        // The text passed in takes the place of the inner {} and brings its own leading comma, so
        // an empty text leaves the Types field out altogether. The doubled braces are literal ones
        // to fmt.
        const std::string json = fmt::format(
            R"({{"Type": "DeepCleanData", "LevelControllerPrefab": "Levels/DeepClean", "SeatVacuum": true{}}})", types);
        LevelCatalogue::Read(RecordValue::Parse(json, "Bad.json"), "Bad");
    };
    EXPECT_NO_THROW(read(R"(, "Types": ["Seat", "SteeringWheel"])"));
    // Three refusals: an empty list, a missing field and an unknown part. The message must name
    // the file, the field and the reason in every case.
    for (const auto& [types, reason] :
         {std::pair{R"(, "Types": [])", "lists nothing to clean"}, {"", "Types"}, {R"(, "Types": ["Boot"])", "Boot"}}) {
        EXPECT_THAT([&] { read(types); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.json"), HasSubstr("Types"), HasSubstr(reason))))
            << types;
    }
}

} // namespace
} // namespace Pellbrook::Playtest
