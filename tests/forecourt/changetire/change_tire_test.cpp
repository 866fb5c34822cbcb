/*
 * Plays the tyre change level step by step and checks the wrench, the nuts, the sliding wheel, the
 * cameras and the car's owner. The level holds one inner game at a time in CurrentGame, and its
 * OnGameEnd either brings the next one or fails the level, so the tests tell where they are by the
 * type of that game. StartWith has to run before the helpers, which look up the current game on
 * each call. SlideTest does this in its constructor and begins at the sliding wheel.
 */
#include "content/clips/gestures.h"
#include "content/levels/changetire/tyre_owner.h"
#include "engine/animation/clip_player.h"
#include "engine/camera/virtual_camera.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "forecourt/changetire/change_tire_game_controller.h"
#include "forecourt/changetire/inner/put_on_tire_game.h"
#include "forecourt/changetire/inner/take_off_slide_tire_game.h"
#include "forecourt/changetire/inner/take_off_tire_game.h"
#include "forecourt/changetire/nut.h"
#include "forecourt/changetire/put_on_tire.h"
#include "forecourt/changetire/take_off_slide_tire.h"
#include "forecourt/changetire/take_off_tire.h"
#include "forecourt/changetire/tool.h"
#include "forecourt/changetire/tutorial_3d_drag.h"
#include "support/game_test.h"

#include <thread>

namespace Pellbrook::Playtest {
namespace {

using namespace ChangeTire;
namespace TireGames = ChangeTire::Inner;

// Presses go down here and not on the tool, because the wrench and the wheel follow how far the
// finger moves, not where it is.
const Vec2 FingerPlace{540, 760};
/// Small enough that every step is seen as a drag.
constexpr float StepPixels = 20;

struct ChangeTireTest : GameTest {
    Ref<ChangeTireGameController> Level;

    /// Until the first step has begun.
    void StartWith(const std::string& record) {
        Level = StartLevel<ChangeTireGameController>(record);
        Game->Step();
    }

    template <class Game>
    Ref<Game> Current() const {
        // Empty while a different step runs, so the result serves as a test for the step as well.
        // In here Game is the template's type and hides the fixture's member of that name.
        return Level->CurrentGame.As<Game>();
    }

    Ref<Tool> Wrench() const {
        // Valid only while nuts are being taken off or put on, as these are the two steps whose
        // wrench is looked up. Each step has its own tool, so do not keep the result across a
        // change of step.
        if (const auto takeOff = Current<TireGames::TakeOffTireGame>()) {
            return takeOff->_tool;
        }
        return Current<TireGames::PutOnTireGame>()->_tool;
    }

    bool WrenchIsReady() const {
        const Ref<Tool> tool = Wrench();
        // A wrench with a Target is flying by itself and would not follow the finger, even if it
        // is already visible.
        return tool->Object()->IsActive() && tool->Mover()->CanTouch && !tool->Mover()->Target;
    }

    /// Presses, moves by `way` in small steps, and lifts.
    void Drag(Vec2 way) {
        Game->Down(FingerPlace);
        // Rounding up keeps each move at or below StepPixels: a way of 50 pixels takes 3 moves of
        // about 16.7. The minimum of 1 gives a zero way one move too.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(way) / StepPixels)));
        for (int step = 1; step <= steps; ++step) {
            Game->Move(FingerPlace + way * (static_cast<float>(step) / static_cast<float>(steps)));
        }
        Game->Up();
    }

    /// The drag that brings the wrench's tip onto the nut.
    Vec2 WayOnto(Ref<Nut> nut) const {
        const Vec3 miss = nut->Object()->Position() - Wrench()->RayCaster()->_rayPoint->Position();
        // The x is negated because a drag to the right takes the wrench towards negative x. The
        // depth is left out, since a drag does not change it. The way depends on where the tip is
        // now, so work it out again before every drag.
        return Vec2(-miss.x, miss.y) * ToolTouchArea::PixelsPerMetre;
    }

    Vec3 WrenchOffset() const {
        const Ref<ToolMover> mover = Wrench()->Mover();
        // Measured from the wrench's start and not from the last drag, so it shows the limits of
        // the box directly.
        return mover->Object()->LocalPosition() - mover->StartLocalPosition;
    }
};

std::vector<Ref<Nut>> nutsOn(ObjectRef wheel) {
    std::vector<Ref<Nut>> nuts;
    for (const Ref<Nut>& nut : wheel->GetAllInChildren<Nut>(Search::IncludeInactive)) {
        // The search goes through all levels below the wheel, and this keeps only the nuts that
        // hang directly on it. A nut pulled out onto the wrench has a new parent and is no longer
        // found.
        if (nut->Object()->Parent() == wheel) {
            nuts.push_back(nut);
        }
    }
    return nuts;
}

TEST_F(ChangeTireTest, TheCarOfTheRecordStandsAloneWithBothWheelsAtItsSize) {
    StartWith("ChangeTireTaxi");
    const Ref<ChangeTireCar> car = Level->_changeTireCar;
    for (std::size_t kind = 0; kind < car->_cars.size(); ++kind) {
        // Compares every car, so a second one left switched on fails as well as a missing taxi.
        EXPECT_EQ(car->_cars[kind]->IsActive(), kind == static_cast<std::size_t>(CarKind::Taxi)) << kind;
    }
    for (const ObjectRef& tire : car->GetTires()) {
        EXPECT_FLOAT_EQ(tire->LocalScale().x, 0.85f);
    }
}

// The day readies the level on a worker while the level before plays. Whatever its first frame still models must be
// small, such as the jacks and the nuts: the five close-up cars and their owners took most of a stalled frame.
TEST_F(ChangeTireTest, AReadiedLevelLeavesOnlySmallMeshesForItsFirstFrame) {
    constexpr int SmallMesh = 2000;
    StartWith("ChangeTireTaxi");
    const ObjectTemplate level = FindTemplate("Levels/ChangeTire");
    // The station stays, as in play.
    Level->Object()->Destroy();
    Game->Step();
    // The cache has to be emptied of the first run's meshes before the worker starts, or they
    // would pass for meshes it had readied.
    ReleaseUnusedMeshes();
    // Joining at once lets the worker use `level` by reference and finishes its work before the
    // keys are read.
    std::thread([&] { level.ReadyInstances(); }).join();
    const std::vector<std::string> readied = CachedMeshKeys();

    StartWith("ChangeTireTaxi");
    EXPECT_GT(readied.size(), 20U);
    for (const std::string& key : CachedMeshKeys()) {
        // A key not in `readied` was modelled by the start on this thread. The binary search
        // relies on CachedMeshKeys returning the keys in sorted order.
        if (!std::ranges::binary_search(readied, key)) {
            EXPECT_LT(CachedMesh(key, [] { return Mesh(); })->TriangleCount(), SmallMesh) << key;
        }
    }
}

TEST_F(ChangeTireTest, EachStepStartsTheNextOnceAndAFailedStepFailsTheLevel) {
    StartWith("ChangeTireMedium");
    ASSERT_EQ(Level->Progress.Value(), 1);
    // Our own reference keeps the first step alive after the level has moved on, so that it can
    // emit once more below.
    const Ref<TireGames::InnerGame> first = Level->CurrentGame;
    ASSERT_TRUE(first.As<TireGames::TakeOffTireGame>());

    first->OnGameEnd.Emit(true);
    EXPECT_EQ(Level->Progress.Value(), 2);
    EXPECT_TRUE(Current<TireGames::PutOnTireGame>());
    // If the level still listened to this step, Progress would go on to 3.
    first->OnGameEnd.Emit(true);
    EXPECT_EQ(Level->Progress.Value(), 2) << "an ended step is no longer heard";
    EXPECT_FALSE(Level->IsLevelCompleted());

    Level->CurrentGame->OnGameEnd.Emit(false);
    EXPECT_TRUE(Level->IsLevelFailed());
}

TEST_F(ChangeTireTest, OverlappingCameraSwitchesKeepTheLastShotAndEachCallsBackInItsOwnTime) {
    StartWith("ChangeTireMedium");
    ASSERT_TRUE(Game->WaitUntil([&] { return WrenchIsReady(); }, 5));
    const Ref<ChangeTireCam> cameras = Level->_tireCam;
    int carCalls = 0;
    int zoomCalls = 0;
    cameras->SetCarCam([&] { ++carCalls; });
    Game->Wait(0.5f);
    cameras->SetTireZoom([&] { ++zoomCalls; });
    EXPECT_TRUE(cameras->Shots().VcamZoom()->IsEnabled());
    EXPECT_FALSE(cameras->Shots().VcamCar()->IsEnabled());

    // The car switch began 0.5 before the zoom. Now 1.7 has passed for the car and 1.2 for the
    // zoom, so only the car has called back. After another 0.5 the zoom stands at 1.7 and has
    // called back too.
    Game->Wait(1.2f);
    EXPECT_EQ(carCalls, 1);
    EXPECT_EQ(zoomCalls, 0);
    Game->Wait(0.5f);
    EXPECT_EQ(zoomCalls, 1);
    EXPECT_TRUE(cameras->Shots().VcamZoom()->IsEnabled());
}

TEST_F(ChangeTireTest, TheWrenchStaysInItsBoxAtItsDepth) {
    StartWith("ChangeTireMedium");
    ASSERT_TRUE(Game->WaitUntil([&] { return WrenchIsReady(); }, 5));
    struct Case {
        Vec2 Way;
        Vec3 Offset;
    };
    // Sideways and down from the start the tip passes between the nuts.
    for (const auto& [way, offset] :
         {Case{{-1000, 0}, {0.1f, 0, 0}}, Case{{1000, 0}, {-0.1f, 0, 0}}, Case{{0, -1000}, {0, -0.05f, 0}}}) {
        // Each case needs the wrench back at its start: the third expects x at 0, although the
        // second ended at -0.1.
        Wrench()->TurnOn();
        Drag(way);
        const Vec3 moved = WrenchOffset();
        EXPECT_NEAR(moved.x, offset.x, 1e-4f) << way.x << " " << way.y;
        EXPECT_NEAR(moved.y, offset.y, 1e-4f) << way.x << " " << way.y;
        EXPECT_FLOAT_EQ(moved.z, 0);
    }
    // A caught nut would have pulled the wrench away from the drag and made the offsets above
    // meaningless.
    EXPECT_EQ(Current<TireGames::TakeOffTireGame>()->nutCounter, 0);
}

TEST_F(ChangeTireTest, ANutComesOffOnlyOnceTheOneBeforeHasSlidAway) {
    StartWith("ChangeTireMedium");
    const auto game = Current<TireGames::TakeOffTireGame>();
    const ObjectRef wheel = game->_takeOffTire->_model;
    // Listed before the first drag, because a nut leaves the wheel's children once it is pulled
    // out.
    const std::vector<Ref<Nut>> nuts = nutsOn(wheel);
    ASSERT_EQ(nuts.size(), 5U);
    ASSERT_TRUE(Game->WaitUntil([&] { return WrenchIsReady(); }, 5));

    Drag(WayOnto(nuts[0]));
    EXPECT_FALSE(Wrench()->Mover()->CanTouch) << "it flies onto the nut by itself";
    EXPECT_FLOAT_EQ(nuts[0]->_target->Alpha(), 1) << "marked as caught";
    Game->Wait(0.2f);
    EXPECT_FLOAT_EQ(nuts[0]->_target->Alpha(), 0);
    // The count goes up when the nut is out on the socket, which is earlier than when it has slid
    // away and been switched off. The next drag falls between the two.
    ASSERT_TRUE(Game->WaitUntil([&] { return game->nutCounter == 1; }, 2));
    EXPECT_EQ(nuts[0]->Object()->Parent(), Wrench()->Object()) << "pulled out on the socket";
    EXPECT_EQ(nuts[0]->_model->GetMaterial(), nuts[0]->_fixMaterial);

    Drag(WayOnto(nuts[1]));
    // Touch would be off if the second nut had been caught, as it was after the first drag.
    EXPECT_TRUE(Wrench()->Mover()->CanTouch) << "the first is still on its way out";
    ASSERT_TRUE(Game->WaitUntil([&] { return !nuts[0]->Object()->IsActive(); }, 2));
    // With the tip still at this nut, the way onto it would be next to nothing. Going 20 pixels
    // beside it first makes the tip arrive anew.
    Drag(WayOnto(nuts[1]) + Vec2(StepPixels, 0));
    Drag(WayOnto(nuts[1]));
    EXPECT_TRUE(Game->WaitUntil([&] { return game->nutCounter == 2; }, 2));
}

TEST_F(ChangeTireTest, ANutScrewedInStaysOnTheNewWheelAndIsNotCaughtAgain) {
    StartWith("ChangeTireMedium");
    // Both conditions are needed, because the wrench of the step before can be ready too.
    ASSERT_TRUE(Game->PlayUntil([&] { return Current<TireGames::PutOnTireGame>() && WrenchIsReady(); }));
    const auto game = Current<TireGames::PutOnTireGame>();
    const ObjectRef wheel = game->_putOnTire->_model;
    const Ref<Nut> nut = nutsOn(wheel).at(2);
    // Taken before the nut is screwed in, so that the seat can be compared with it: further in
    // means a smaller z.
    const float loose = nut->Object()->Position().z;

    Drag(WayOnto(nut));
    ASSERT_TRUE(Game->WaitUntil([&] { return game->nutCounter == 1 && WrenchIsReady(); }, 2));
    EXPECT_EQ(nut->Object()->Parent(), wheel);
    EXPECT_LT(nut->Object()->Position().z, loose) << "pushed onto its seat";
    EXPECT_FALSE(nut->_collider->IsEnabled());

    Drag(WayOnto(nut));
    // Gives a mistaken catch time to run its course and be counted before the counter is read.
    Game->Wait(1);
    EXPECT_EQ(game->nutCounter, 1);
}

struct SlideTest : ChangeTireTest {
    SlideTest() {
        StartWith("ChangeTireMuscle");
        // The wheel does not listen from the first frame of the step, and a press before it does
        // would be missed.
        Game->WaitUntil([&] { return Slide()->_touchArea->OnTouch.HasSubscribers(); }, 5);
    }

    // Empty once the step has changed. Wheel and WheelX go through it, so they too hold only
    // during the slide.
    Ref<TireGames::TakeOffSlideTireGame> Slide() const { return Current<TireGames::TakeOffSlideTireGame>(); }
    Ref<TakeOffSlideTire> Wheel() const { return Slide()->_takeOffTire; }
    float WheelX() const { return Wheel()->_model->LocalPosition().x; }
};

TEST_F(SlideTest, TheOwnerBesideTheCarNodsAtTheOldWheelAndIsPleasedBeforeTheLevelEnds) {
    using Content::Clips::Gesture;
    using Content::Clips::Perform;
    const Ref<Content::TyreOwner> staging = Level->Object()->Get<Content::TyreOwner>();
    std::vector<Ref<ClipPlayer>> shown;
    for (const Ref<ClipPlayer>& owner : staging->_owners) {
        if (owner->Object()->IsActiveInHierarchy()) {
            shown.push_back(owner);
        }
    }
    ASSERT_EQ(shown.size(), 1U) << "only the owner of the car on the jack";
    // Keeps the owner but asks for the clip on each call, so it can be polled while the gestures
    // change.
    const auto playing = [owner = shown.front()] { return owner->Current().Source(); };
    EXPECT_EQ(playing(), Perform(Gesture::Idle));

    ASSERT_TRUE(Game->PlayUntil([&] { return playing() == Perform(Gesture::Nod); }));
    EXPECT_TRUE(Current<TireGames::TakeOffSlideTireGame>()) << "as the old wheel comes off";
    // Play stops at whichever comes first, the gesture or the end of the level, and the next two
    // checks tell which it was.
    ASSERT_TRUE(Game->PlayUntil([&] { return playing() == Perform(Gesture::Pleased) || Level->IsLevelCompleted(); }));
    EXPECT_EQ(playing(), Perform(Gesture::Pleased));
    EXPECT_FALSE(Level->IsLevelCompleted());
}

TEST_F(SlideTest, OnlyADownwardDragSlidesTheWheelAndItFinishesWhenLetGo) {
    Game->Down(FingerPlace);
    Game->Move(FingerPlace - Vec2(0, 25));
    Game->Move(FingerPlace - Vec2(0, 50));
    // The last move is 50 pixels below the press point, and 50 / 500 gives 0.1 along negative x.
    EXPECT_NEAR(WheelX(), -0.1f, 1e-4f) << "a metre for every 500 pixels";
    for (int step = 1; step <= 5; ++step) {
        // The finger ends 100 pixels above the press point, 150 above its lowest place. A wheel
        // that followed it back would have moved by 0.3.
        Game->Move(FingerPlace + Vec2(0, StepPixels * static_cast<float>(step)));
    }
    EXPECT_NEAR(WheelX(), -0.1f, 1e-4f) << "not upwards";
    EXPECT_FALSE(Wheel()->IsSlideFrontEnd);

    Game->Up();
    EXPECT_FALSE(Slide()->_touchArea->OnTouch.HasSubscribers());
    // What is left of the slide takes its share of the whole slide's time.
    const float left = 0.35f * (1 - 0.1f / -Wheel()->_movePosition1.x);
    // The whole slide takes 0.35. With its end at x -0.4, for example, the 0.1 already done is a
    // quarter, which leaves 0.2625; the extra 0.05 is slack.
    EXPECT_TRUE(Game->WaitUntil([&] { return Wheel()->IsSlideFrontEnd; }, left + 0.05f));
    EXPECT_TRUE(Game->WaitUntil([&] { return bool(Current<TireGames::PutOnTireGame>()); }, 2));
}

TEST_F(SlideTest, TheHintStaysForItsLockTimeAndThenGoesAtATouch) {
    const Ref<Tutorial3DDrag> hint = Slide()->_tutorial;
    ASSERT_TRUE(hint->IsShown());
    Game->Down(FingerPlace);
    Game->Wait(0.5f);
    EXPECT_TRUE(hint->IsShown()) << "a touch within the lock time is remembered";
    // The finger has stayed down for 1.1 in all, so the one early press is enough to dismiss the
    // hint when the lock ends.
    Game->Wait(0.6f);
    EXPECT_FALSE(hint->IsShown());
    Game->Up();
}

TEST_F(SlideTest, ADragPastTheEndStopsThereAndEndsTheInput) {
    Game->Down(FingerPlace);
    for (int step = 1; step <= 12; ++step) {
        // Twelve moves of 40 pixels make 480, or 0.96 at 500 pixels a metre, which is beyond the
        // end of the slide.
        Game->Move(FingerPlace - Vec2(0, 2 * StepPixels * static_cast<float>(step)));
    }
    // Checked while the finger is still down, so it is the drag that reached the end and not the
    // finish that follows letting go.
    EXPECT_TRUE(Wheel()->IsSlideFrontEnd);
    EXPECT_FALSE(Slide()->_touchArea->OnTouch.HasSubscribers()) << "the wheel goes on by itself";
    Game->Up();
    EXPECT_TRUE(Game->WaitUntil([&] { return bool(Current<TireGames::PutOnTireGame>()); }, 2));
}

} // namespace
} // namespace Pellbrook::Playtest
