/*
 * Plays the nozzle level alone and checks what a release does in each state: during the approach,
 * beside the filler, on it, and with the aiming mark hidden. The tests read the state from two
 * places: the mover's Listener, which is set while drags are taken, and the play object's
 * IsOnAnimation, which is set from a bump until its cool-down ends. Most tests therefore wait for
 * Listener before the first touch. Drags are computed from the scene's positions, so they follow
 * the filler if it is moved.
 */
#include "content/ui/icons.h"
#include "core/actors/customer_car.h"
#include "core/actors/emotion.h"
#include "core/level/global_object_manager.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/runtime/screen.h"
#include "engine/ui/image.h"
#include "forecourt/nozzle/nozzle_game_controller.h"
#include "forecourt/nozzle/nozzle_game_play.h"
#include "forecourt/nozzle/nozzle_mover.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using Nozzle::NozzleGameController;
using Nozzle::NozzleMover;

struct NozzleTest : GameTest {
    // The level starts while the fixture is built, so a test body begins in the approach, before
    // drags are taken.
    NozzleTest() : Level(StartLevel<NozzleGameController>("Nozzle")) {}

    Ref<NozzleMover> Mover() const { return Level->_gameObjects._nozzleMover; }
    Ref<Nozzle::NozzleGamePlay> Play() const { return Level->_gamePlay; }
    Ref<CustomerCar> OwnCar() const { return Level->_gameObjects._carContent._defaultCar; }
    static Vec2 Anywhere() { return Vec2(Screen::Size()) / 2.0f; }

    // A failed ASSERT leaves only this helper, and the test body would run on after it.
    void WaitForPlay() {
        ASSERT_TRUE(Game->WaitUntil([&] { return static_cast<bool>(Mover()->Listener); }, 10));
    }

    /// The drag, in screen pixels, that turns a car's nozzle onto its filler.
    Vec2 ToFiller() const {
        // The nozzle moves in the upright plane along the car's side, so the distance in x is left
        // out. A filler 0.1 m higher and 0.2 m towards negative z needs 0.1 and 0.2 times
        // DragPixelsPerMetre, up and to the right.
        const Vec3 toFiller = Mover()->_refulingPoint->Position() - Mover()->RayPoint()->Position();
        return Vec2(-toFiller.z, toFiller.y) * NozzleMover::DragPixelsPerMetre;
    }

    bool IsOnBodyworkOnly() const { return Play()->TargetIconTransform()->IsActive() && !Play()->PortUnderMark(); }

    /// Holds the grip aimed at the bodywork just beside the filler.
    void AimBesideTheFiller() {
        Game->Down(Anywhere());
        Game->Move(Anywhere() + ToFiller());
        // Starts on the filler and goes up by 10 pixels a step, 100 at the most, until the mark is
        // still on the vehicle but the port is no longer under it. Stopping at the first such
        // place keeps the aim close to the filler.
        for (int step = 1; step <= 10 && !IsOnBodyworkOnly(); ++step) {
            Game->Move(Anywhere() + ToFiller() + Vec2(0, 10.0f * static_cast<float>(step)));
        }
        ASSERT_TRUE(IsOnBodyworkOnly());
    }

    bool IsAngry() const {
        const Ref<Image> icon = Level->_gameObjects._emotion->_icon;
        return icon->IsEnabled() && icon->GetSprite() == Content::Icons::Emote(EmotionType::Angly);
    }

    static ObjectRef HandedOn(GlobalObjectName name) { return GlobalObjectManager::Instance().GetTransform(name); }

    Ref<NozzleGameController> Level;
};

TEST_F(NozzleTest, TouchesDuringTheApproachDoNothingAndTheOwnCarIsHandedOnWithTheNozzle) {
    Game->Wait(0.3f);
    ASSERT_FALSE(Mover()->Listener);
    Game->Down(Anywhere());
    Game->Move(Anywhere() + Vec2(80, 80));
    Game->Up();
    EXPECT_FALSE(Play()->IsOnAnimation);
    EXPECT_TRUE(OwnCar()->Object()->IsActive());

    ASSERT_TRUE(Game->PlayLevel());
    EXPECT_EQ(HandedOn(GlobalObjectName::CustomerCar), OwnCar()->Object());
    const ObjectRef nozzle = HandedOn(GlobalObjectName::RefuelingNozzle);
    ASSERT_EQ(nozzle, Mover()->Object());
    ASSERT_TRUE(nozzle->Find("RefuelingPoint"));
    EXPECT_TRUE(nozzle->Find("RefuelingPoint")->Find("GasBox")) << "the refuelling takes the nozzle's place from it";
}

TEST_F(NozzleTest, AMissBumpsTheBodyworkOnceAndPlayGoesOn) {
    WaitForPlay();
    // The bump adds its mark and puff as children of the car, so the child count tells how many
    // bumps there were.
    const int marksBefore = OwnCar()->Object()->ChildCount();
    AimBesideTheFiller();
    Game->Wait(1.2f);
    ASSERT_FALSE(Play()->_tutorial->Object()->IsActive()) << "the hint has gone while the player aims";
    Game->Up();
    EXPECT_TRUE(Play()->IsOnAnimation);
    EXPECT_FALSE(Mover()->Listener) << "no drag while the nozzle bumps";
    ASSERT_TRUE(Game->WaitUntil([&] { return IsAngry(); }, 1));
    EXPECT_EQ(OwnCar()->Object()->ChildCount(), marksBefore + 2) << "a bump leaves its mark and its puff on the car";

    // A second release within the cool-down only gives the nozzle back.
    ASSERT_TRUE(Game->WaitUntil([&] { return static_cast<bool>(Mover()->Listener); }, 1));
    // Listener comes back before IsOnAnimation clears. The second release has to fall in that gap
    // to meet the cool-down.
    ASSERT_TRUE(Play()->IsOnAnimation);
    EXPECT_TRUE(Play()->_tutorial->Object()->IsActive()) << "the hint shows again how to aim";
    Game->Wait(0.7f);
    AimBesideTheFiller();
    Game->Up();
    EXPECT_TRUE(Mover()->Listener);
    Game->Wait(0.5f);
    EXPECT_EQ(OwnCar()->Object()->ChildCount(), marksBefore + 2);
    EXPECT_TRUE(Game->WaitUntil([&] { return !Play()->IsOnAnimation; }, 1));

    ASSERT_TRUE(Game->PlayLevel());
    EXPECT_EQ(OwnCar()->Object()->ChildCount(), marksBefore + 2);
}

TEST_F(NozzleTest, AReleaseOnTheFillerInsertsTheNozzle) {
    WaitForPlay();
    Game->Down(Anywhere());
    Game->Move(Anywhere() + ToFiller());
    ASSERT_TRUE(Play()->PortUnderMark());
    Game->Up();
    EXPECT_FALSE(Play()->TargetIconTransform()->IsActive());
    // A bump would have set this flag, so its staying clear tells an insertion from a miss.
    EXPECT_FALSE(Play()->IsOnAnimation);
    EXPECT_FALSE(Mover()->Listener);
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 3));
}

TEST_F(NozzleTest, AReleaseWithTheMarkHiddenNeverBumps) {
    WaitForPlay();
    Game->Down(Anywhere());
    for (const Vec2& away : {Vec2(0, -400), Vec2(0, 400), Vec2(-400, 0), Vec2(400, 0)}) {
        // Each offset counts from the first touch, not from the last place. Once the mark is
        // hidden the finger stays put, so the release happens in that state.
        if (Play()->TargetIconTransform()->IsActive()) {
            Game->Move(Anywhere() + away);
        }
    }
    ASSERT_FALSE(Play()->TargetIconTransform()->IsActive()) << "no drag turns the nozzle off the vehicle";
    Game->Up();
    EXPECT_FALSE(Play()->IsOnAnimation);
    EXPECT_TRUE(Mover()->Listener);
    EXPECT_FALSE(Level->IsLevelCompleted());
}

} // namespace
} // namespace Pellbrook::Playtest
