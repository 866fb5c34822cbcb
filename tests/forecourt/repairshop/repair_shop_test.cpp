/*
 * Plays the repair level through its stages: a swipe opens the hood, two clamps go onto the
 * battery, and a hold on the dashboard turns the needle until a lift in the green ends it. The
 * hood stage asks for a camera move to the battery, while a record with the battery alone begins
 * there with its hood already up. The fixture reads angles and states straight from the stage
 * objects. Another test checks which lists of repairs are refused, and the last begins the level
 * from within a day, with a finger already down.
 */
#include "core/level/level_catalogue.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "forecourt/repairshop/repair_shop_game_controller.h"
#include "support/day_test.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using namespace RepairShop;
using Area = DashboardMinigame::IgnitionArea;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

const Vec2 SwipeStart{540, 900};

struct RepairShopTest : GameTest {
    void Open(const std::string& record) {
        Level = StartLevel<RepairShopGameController>(record);
        Game->Wait(0.3f);
    }

    // DeltaAngle gives the signed turn from 0, so an angle stored as 350 is read as -10 and can be
    // compared with OpenAngles.
    float HoodAngle() const { return DeltaAngle(0, Level->_hoodGame->_hoodTransform->LocalEuler().x); }
    Ref<BatteryGame> Battery() const { return Level->_batteryGame; }
    Ref<DashboardMinigame> Dashboard() const { return Battery()->_dahsboardGame; }
    float Needle() const { return Dashboard()->_needle->LocalEuler().y; }
    float Key() const { return Dashboard()->_keyHole->LocalEuler().y; }
    bool IsGlowing() const {
        // A material without the keyword counts as not glowing.
        return Dashboard()->_greenRenderer->GetMaterial(1)->FindKeyword(MaterialKeys::Emission).value_or(false);
    }

    /// Presses on the clamp and carries it over a point of the world in one movement.
    void Carry(const Ref<ProngController>& clamp, Vec3 over) {
        // The finger stays down afterwards, so the caller can look at the clamp in mid-drag, move
        // it on or lift.
        Game->Down(ScreenPointOf(clamp->Object()));
        Game->Move(ScreenPointOf(over));
        Game->Wait(0.1f);
    }

    void ReachDashboard() {
        ASSERT_TRUE(Game->PlayUntil([&] { return Dashboard()->IsTakingTouches(); }));
        // Playing up to this point may leave a finger on the screen, which would hold the key and
        // set the needle climbing.
        Finger::Lift();
        Game->Wait(0.2f);
    }

    Ref<RepairShopGameController> Level;
};

TEST_F(RepairShopTest, TheHoodOpensOnlyForAnUpwardSwipeOfMoreThanFiftyPixels) {
    Open("RepairShopHood");
    // Exactly 50 pixels up is still too little, and neither a long way sideways nor a long way
    // down counts. The swipe of 51 below is the shortest whole number that opens the hood.
    for (const Vec2& way : {Vec2(0, 50), Vec2(300, 0), Vec2(0, -300)}) {
        Game->Down(SwipeStart);
        Game->Move(SwipeStart + way);
        // Waits with the finger still down, so a hood that reacts late to the movement would be
        // caught as well.
        Game->Wait(0.2f);
        Game->Up();
        EXPECT_EQ(HoodAngle(), 0) << way.x << ", " << way.y;
    }
    Game->Down(SwipeStart);
    Game->Move(SwipeStart + Vec2(0, 51));
    Game->Up();
    Game->Wait(1.1f);
    EXPECT_NEAR(HoodAngle(), HoodGame::OpenAngles.x, 0.01f);
}

TEST_F(RepairShopTest, TheHoodRecordGoesOnToTheBatteryAndTheBatteryRecordPlaysThatAlone) {
    Open("RepairShopHood");
    EXPECT_EQ(Level->GetMainCamera(), Level->_hoodGame->_mainCamera);
    EXPECT_FALSE(Battery()->Object()->IsActive());
    ASSERT_TRUE(Game->PlayUntil([&] { return Level->IsProceedLevelInternallyRequested(); }));
    const auto request = Level->GetProceedLevelInternallyTransitionData();
    EXPECT_EQ(request->TransitionType, Day::TransitionType::Camera);
    EXPECT_EQ(request->NextCamera, Battery()->_mainCamera);
    EXPECT_EQ(request->Duration, RepairShopGameController::StageFlightSeconds);
    EXPECT_EQ(request->LightAngleY, 0);
    EXPECT_FALSE(request->IsWithAds);
    EXPECT_FALSE(request->IsDisableSkyAndFog);
    ASSERT_TRUE(Game->PlayUntil([&] { return Battery()->Object()->IsActive(); }));
    EXPECT_EQ(Camera::Current(), Battery()->_mainCamera);
    EXPECT_FALSE(Level->_hoodGame->Object()->IsActive());
    EXPECT_FALSE(Level->IsLevelCompleted());
    ASSERT_TRUE(Game->PlayUntil([&] { return Level->IsLevelCompleted(); }));

    Open("RepairShopBattery");
    EXPECT_EQ(Level->GetMainCamera(), Battery()->_mainCamera);
    EXPECT_EQ(Level->Games().size(), 1);
    bool isProceedAsked = false;
    ASSERT_TRUE(Game->PlayUntil([&] {
        // The request is remembered from every poll, because one that was raised and taken back
        // before the level ended would not show at the end.
        isProceedAsked = isProceedAsked || Level->IsProceedLevelInternallyRequested();
        return Level->IsLevelCompleted();
    }));
    EXPECT_FALSE(isProceedAsked) << "a single repair is no stage of its own";
    EXPECT_FALSE(Level->_hoodGame->Object()->IsActive());
    EXPECT_NEAR(HoodAngle(), HoodGame::OpenAngles.x, 0.01f) << "it came in with its hood up";
}

TEST_F(RepairShopTest, AClampGoesOnlyOntoItsOwnPostAndSnapsBackWhenDropped) {
    Open("RepairShopBattery");
    const Ref<ProngController> blue = Battery()->_blueProng;
    const Ref<ProngController> red = Battery()->_redProng;
    const ObjectRef redTarget = Battery()->_transparentRedProng;

    // Lets go 0.3 to the side of the post, which is near it but not on it, so the clamp must go
    // back.
    Carry(blue, Battery()->_transparentBlueProng->Position() + Vec3(0, 0, 0.3f));
    EXPECT_NE(blue->Object()->LocalPosition(), blue->StartLocalPosition());
    EXPECT_NEAR(blue->Object()->LocalPosition().y, blue->StartLocalPosition().y, 1e-5f) << "it slides at its height";
    Game->Up();
    Game->Wait(0.3f);
    // Compared exactly, since the clamp has to end on its stored start place and not merely close
    // to it.
    EXPECT_EQ(blue->Object()->LocalPosition(), blue->StartLocalPosition());
    EXPECT_NEAR(blue->Object()->Find("Jaw")->LocalEuler().x, 0, 0.01f) << "the jaws have closed";

    // Takes the red clamp over the blue post first. It must stay in the hand there, and the same
    // drag then carries it on to its own post.
    Carry(red, Battery()->_transparentBlueProng->Position());
    EXPECT_EQ(Battery()->DraggedProng(), red);
    EXPECT_EQ(Battery()->AttachedCount(), 0);
    Game->Move(ScreenPointOf(redTarget->Position()));
    Game->Wait(0.1f);
    Game->Up();
    EXPECT_EQ(Battery()->AttachedCount(), 1);
    EXPECT_FALSE(redTarget->IsActive());
    // With its collider off, a clamp that has been fitted no longer offers anything for a touch to
    // hit.
    EXPECT_FALSE(red->Object()->Get<Collider>()->IsEnabled());
    EXPECT_TRUE(Battery()->_redSparkEffect->IsActive());
    EXPECT_FALSE(Battery()->_redProngsTutoral->Object()->IsActive()) << "the red clamp first points on to nothing";

    Carry(blue, Battery()->_transparentBlueProng->Position());
    Game->Up();
    EXPECT_EQ(Battery()->AttachedCount(), 2);
    EXPECT_TRUE(Game->WaitUntil([&] { return Dashboard()->IsTakingTouches(); }, 3));
}

// The camera flies from over the engine bay to the driver's eye in a straight line, past the open hood.
TEST_F(RepairShopTest, TheOpenHoodStaysDrawnAndInPlaceWhileTheCameraFliesPastItToTheDashboard) {
    for (const std::string record : {"RepairShopHood", "RepairShopBattery"}) {
        Open(record);
        ASSERT_TRUE(Game->PlayUntil([&] { return Battery()->AttachedCount() == 2; })) << record;
        // Lifts whatever finger the play has left down before the flight is watched.
        Finger::Lift();
        const ObjectRef hood = Level->_hoodGame->_hoodTransform;
        const Ref<MeshRenderer> panel = hood->Get<MeshRenderer>();
        const Bounds shape = panel->GetMesh()->ComputeBounds();
        const Quat pose = hood->LocalRotation();
        // Begins at the largest float so that the first distance measured replaces it.
        float nearest = std::numeric_limits<float>::max();
        bool isAlwaysDrawn = true;
        ASSERT_TRUE(Game->WaitUntil(
            [&] {
                // The camera is brought into the hood's own space, where the mesh bounds are
                // given. Clamping it to the box yields the nearest point of the box: with a side
                // at 1 and the camera at 1.5 the distance is 0.5, and inside the box it is 0.
                const Vec3 camera = hood->ToLocal(Battery()->_mainCamera->Object()->Position());
                nearest = std::min(nearest, glm::distance(camera, glm::clamp(camera, shape.Min, shape.Max)));
                // Once false it stays false, so a single poll with the panel hidden is enough to
                // fail the test.
                isAlwaysDrawn = isAlwaysDrawn && panel->IsEnabled() && hood->IsActiveInHierarchy();
                return Dashboard()->IsTakingTouches();
            },
            3));
        EXPECT_TRUE(isAlwaysDrawn) << record;
        EXPECT_GT(nearest, 0.2f) << record << ": it passes clear of the panel";
        EXPECT_EQ(hood->LocalRotation(), pose) << record;
    }
}

TEST_F(RepairShopTest, TheNeedleClimbsThroughTheBandsWhileHeldAndFallsBackWhenLetGoOutsideTheGreen) {
    Open("RepairShopBattery");
    ReachDashboard();
    EXPECT_NEAR(Needle(), DashboardMinigame::NeedleMinRotation, 0.01f);
    EXPECT_NEAR(Key(), DashboardMinigame::KeyHoleMinRotation, 0.01f);
    EXPECT_FALSE(Battery()->_smokeParticle->IsActive());

    Game->Down(SwipeStart);
    // The waits add up within one hold: white is checked at 0.5 s, yellow at 0.7 s, green at 1.3
    // s, red at 2.0 s and the end stop at 3.0 s. Changing the needle's speed or the limits of the
    // bands moves all of these.
    Game->Wait(0.5f);
    EXPECT_EQ(Dashboard()->CurrentArea(), Area::White);
    Game->Wait(0.2f);
    EXPECT_EQ(Dashboard()->CurrentArea(), Area::Yellow);
    Game->Wait(0.6f);
    EXPECT_EQ(Dashboard()->CurrentArea(), Area::Green);
    EXPECT_TRUE(IsGlowing());
    EXPECT_FALSE(Battery()->_smokeParticle->IsActive());
    Game->Wait(0.7f);
    EXPECT_EQ(Dashboard()->CurrentArea(), Area::Red);
    EXPECT_FALSE(IsGlowing());
    EXPECT_TRUE(Battery()->_smokeParticle->IsActive());
    Game->Wait(1);
    // DeltaAngle gives the signed angle, so the maximum is lowered by a full turn to match. A
    // maximum of 300, for instance, would be read as -60.
    EXPECT_NEAR(DeltaAngle(0, Needle()), DashboardMinigame::NeedleMaxRotation - 360, 0.01f);
    EXPECT_NEAR(DeltaAngle(0, Key()), DashboardMinigame::KeyHoleMaxRotation - 360, 0.01f);

    Game->Up();
    EXPECT_TRUE(Dashboard()->IsTakingTouches()) << "letting go in the red starts nothing";
    // Gives the needle and the key time to fall all the way back, so that the second hold starts
    // from the minimum again.
    Game->Wait(1.5f);
    EXPECT_NEAR(Needle(), DashboardMinigame::NeedleMinRotation, 0.01f);
    EXPECT_NEAR(Key(), DashboardMinigame::KeyHoleMinRotation, 0.01f);
    EXPECT_EQ(Dashboard()->CurrentArea(), Area::White);
    EXPECT_FALSE(Battery()->_smokeParticle->IsActive());

    Game->Down(SwipeStart);
    ASSERT_TRUE(Game->WaitUntil([&] { return Dashboard()->CurrentArea() == Area::Green; }, 3));
    // Goes a little way into the green, so the lift does not fall on the very edge of the band.
    Game->Wait(0.2f);
    Game->Up();
    Game->Step();
    EXPECT_FALSE(Dashboard()->IsTakingTouches());
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 3));
}

TEST_F(RepairShopTest, ARecordWithNoRepairIsRefusedWithTheReason) {
    Start({.Level = "RepairShopBattery"});
    const auto read = [](std::string_view types) {
        // The types are pasted in with their own leading comma, so an empty text leaves the field
        // out and the record is still valid JSON.
        const std::string json =
            fmt::format(R"({{"Type": "RepairShopData", "LevelControllerPrefab": "Levels/RepairShop"{}}})", types);
        LevelCatalogue::Read(RecordValue::Parse(json, "Bad.json"), "Bad");
    };
    // Accepts the same record with a known repair, which shows that the refusals below come from
    // the types alone.
    EXPECT_NO_THROW(read(R"(, "Types": ["Battery"])"));
    // Three ways to name no usable repair: an empty list, no list at all and an unknown name. Each
    // message has to name the file and the field as well as the reason.
    for (const auto& [types, reason] :
         {std::pair{R"(, "Types": [])", "lists no repair"}, {"", "Types"}, {R"(, "Types": ["Wheel"])", "Wheel"}}) {
        EXPECT_THAT([&] { read(types); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.json"), HasSubstr("Types"), HasSubstr(reason))))
            << types;
    }
}

using RepairShopDayTest = DayTest;

// A finger put down while the day fades over to the repair is already held when the repair begins: it counts from the
// foot of the screen, so it opens the hood without moving.
TEST_F(RepairShopDayTest, AFingerHeldFromBeforeTheRepairBeginsOpensTheHood) {
    AddLevel("Hood", {{"Type", "RepairShopData"}, {"LevelControllerPrefab", "Levels/RepairShop"}, {"Types", {"Hood"}}});
    StartDays({{{"DayLevels", {{{"LevelData", "Quick"}}, {{"LevelData", "Hood"}, {"TransitionType", "Fade"}}}}}});
    // The controller can be found while the fade is still running, which leaves time to put the
    // finger down before the repair begins.
    ASSERT_TRUE(Game->WaitUntil([&] { return bool(Game->Watch().Level().As<RepairShopGameController>()); }));
    const auto level = Game->Watch().Level().As<RepairShopGameController>();
    const ObjectRef hood = level->_hoodGame->_hoodTransform;
    // One pixel more than the threshold above the foot of the screen. As the way is counted from
    // there, the finger has already gone far enough without a move.
    Game->Down({270, HoodGame::SwipeThreshold + 1});
    // Makes sure that the touch came before the start; otherwise this would be an ordinary press
    // during the repair.
    EXPECT_FALSE(level->_hoodGame->_tutorialController->Object()->IsActive()) << "the repair has not begun yet";
    ASSERT_TRUE(Game->WaitUntil([&] { return level->IsLevelCompleted(); }, 5));
    EXPECT_NEAR(DeltaAngle(0, hood->LocalEuler().x), HoodGame::OpenAngles.x, 0.01f);
    Game->Up();
}

} // namespace
} // namespace Pellbrook::Playtest
