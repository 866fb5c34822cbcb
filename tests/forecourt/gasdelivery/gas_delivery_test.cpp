/*
 * Drives the tanker through the delivery courses with simulated touches on the wheel, the gear
 * lever and the retry button, and with bodies placed by hand where steering there would take too
 * long. It covers driving, retries, the goal and closing scene, the course scenery and the refusal
 * of bad records. The constructor begins the Main Street course; tests that need another course or
 * a clean state call Begin again, which replaces Level, so the helpers read through Level at the
 * time of the call. Progress rising above 0 is used throughout as the sign that the goal was
 * reached.
 */
#include "content/levels/delivery/course_kit.h"
#include "core/level/level_catalogue.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/animation/clip_player.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "forecourt/gasdelivery/car_controller.h"
#include "forecourt/gasdelivery/drive_controller.h"
#include "forecourt/gasdelivery/gas_delivery_cam.h"
#include "forecourt/gasdelivery/gas_delivery_game_controller.h"
#include "forecourt/gasdelivery/gear_shift.h"
#include "forecourt/gasdelivery/goal.h"
#include "forecourt/gasdelivery/guide_arrow.h"
#include "forecourt/gasdelivery/stage_props.h"
#include "forecourt/gasdelivery/steering.h"
#include "forecourt/gasdelivery/steering_rotator.h"
#include "forecourt/gasdelivery/traffic_cone.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using namespace GasDelivery;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Distance on the screen from the wheel's middle to the finger, used both for the first press and
// for the circle it is dragged along.
constexpr float GripRadius = 140;

struct GasDeliveryTest : GameTest {
    GasDeliveryTest() { Begin("GasDeliveryMainStreet"); }

    void Begin(const std::string& record) {
        Level = StartLevel<GasDeliveryGameController>(record);
        Game->Wait(0.5f);
    }

    Ref<CarController> Tanker() const { return Level->_carController; }
    Ref<RigidBody> Body() const { return Tanker()->_carBody; }
    Ref<Steering> Wheel() const { return Level->_driveController->_steering; }
    Vec2 WheelMiddle() const { return ScreenPointOf(Wheel()->_rotator->Object()); }
    Vec2 WheelTop() const { return WheelMiddle() + Vec2(0, GripRadius); }
    Vec2 Lever() const { return ScreenPointOf(Level->_driveController->_gearShift->Object()); }
    Vec2 Retry() const { return ScreenPointOf(Level->_retry->Object()); }
    Vec3 Start() const { return Level->CurrentStage->CarPosition(); }
    Vec3 GoalPosition() const { return Level->CurrentStage->GoalPosition(); }
    float DistanceFrom(Vec3 point) const { return glm::distance(Body()->Object()->Position(), point); }
    float Speed() const { return glm::length(Body()->Velocity()); }

    /// Below the top speed, which would take the rest off at once.
    float RollingSpeed() const { return 0.9f * Tanker()->MaxSpeed; }

    /// Puts the tanker on the way to the goal, rolling towards it with nobody at the wheel.
    void RollTowardsGoal(float metresBefore) const {
        // The identity rotation faces +z, so the goal lies straight ahead by the given distance.
        // The body gets its speed afterwards, since a test may have left it standing.
        Tanker()->ResetPositionAndRotation(GoalPosition() - Vec3(0, 0, metresBefore), Quat());
        Body()->SetVelocity({0, 0, RollingSpeed()});
    }

    Ref<GasDeliveryGameController> Level;
};

TEST_F(GasDeliveryTest, ItDrivesWhileTheWheelIsHeldBrakesWhenLetGoAndReverses) {
    // The second axle is the driven one. Both its torques are compared below, because the motor is
    // not switched off while braking: the tanker stops only if the brake is the stronger.
    const CarController::AxleInfo& driven = Tanker()->_axleInfos.at(1);
    EXPECT_EQ(Game->Machine().RumbleCount(), 0) << "the untouched first frame brakes without a pulse";
    EXPECT_EQ(Tanker()->LampBrightness(), CarController::LampBrightest);

    Game->Down(WheelTop());
    Game->Wait(2);
    // The course runs along +z, so progress shows in z and any drift to the side in x.
    EXPECT_GT(Body()->Object()->Position().z, Start().z + 2);
    EXPECT_NEAR(Body()->Object()->Position().x, Start().x, 0.1f) << "held without turning, it drives straight";
    EXPECT_EQ(Tanker()->LampBrightness(), 0);

    Game->Up();
    Game->Wait(0.3f);
    EXPECT_EQ(Tanker()->LampBrightness(), CarController::LampBrightest);
    EXPECT_EQ(Game->Machine().RumbleCount(), 1);
    EXPECT_EQ(driven.leftWheel->MotorTorque, Tanker()->_maxMotorTorque) << "the motor stays on under the brake";
    EXPECT_GT(driven.leftWheel->BrakeTorque, driven.leftWheel->MotorTorque);
    EXPECT_TRUE(Game->WaitUntil([&] { return Speed() < 0.05f; }, 2.5f));

    // Measured after standstill, so that what follows can only come from the reverse gear.
    const float stoppedAt = Body()->Object()->Position().z;
    Game->Tap(Lever());
    EXPECT_EQ(Level->_driveController->Info().gear, GearKind::Back);
    Game->Down(WheelTop());
    Game->Wait(2);
    EXPECT_LT(Body()->Object()->Position().z, stoppedAt - 1.5f);
    Game->Up();
}

TEST_F(GasDeliveryTest, TheWheelTurnsFiveDegreesADragAtMostAndSteersPastItsPlay) {
    EXPECT_LT(glm::distance(Wheel()->_rotator->Center, WheelMiddle()), 1) << "it turns about its own middle";
    Game->Down(WheelTop());
    // The top of the wheel is at 90 degrees, so this drags the finger 30 degrees counterclockwise
    // in one move. Only OneFrameAngle of it may count.
    const float far = Radians(90 + 30);
    Game->Move(WheelMiddle() + GripRadius * Vec2(std::cos(far), std::sin(far)));
    EXPECT_FLOAT_EQ(Wheel()->Angle, Steering::OneFrameAngle);
    Game->Up();
    Game->Wait(0.3f);
    EXPECT_NEAR(Wheel()->ShownAngle(), 0, 0.01f) << "it springs back when let go";

    // Angles up to 5 degrees are play and give no power. From there it rises evenly to full at
    // 120: 62.5 gives (62.5 - 5) / (120 - 5) = 0.5. The sign is the reverse of the angle's.
    const std::pair<float, float> powers[] = {{4.9f, 0}, {5, 0}, {-5, 0}, {62.5f, -0.5f}, {120, -1}, {-120, 1}};
    for (const auto& [angle, power] : powers) {
        Tanker()->DoMove(true, angle, GearKind::Drive);
        EXPECT_FLOAT_EQ(Tanker()->AnglePower, power) << angle;
    }
}

TEST_F(GasDeliveryTest, TheCourseHintStaysThroughTheDriveAndGoesAtTheGoal) {
    // Inactive children are searched as well, so a hidden hint fails at the check for being shown
    // and not at the lookup.
    const Ref<UITutorialControllerV2> hint =
        Level->CurrentStage->_message->GetInChildren<UITutorialControllerV2>(Search::IncludeInactive);
    ASSERT_TRUE(hint);
    const auto isShown = [&] { return hint->Object()->IsActiveInHierarchy(); };
    EXPECT_TRUE(isShown());
    Game->Down(WheelTop());
    Game->Wait(2);
    EXPECT_TRUE(isShown()) << "while the wheel is held";
    Game->Up();
    Game->Tap(Lever());
    Game->Wait(1);
    EXPECT_TRUE(isShown()) << "after the finger has lifted";

    RollTowardsGoal(5.6f);
    // The hint must outlast the drive but be gone as soon as the goal registers, so it is checked
    // right after the wait.
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->Progress.Value() > 0; }, 2));
    EXPECT_FALSE(isShown());
}

TEST_F(GasDeliveryTest, ARetryPutsTheTankerAtTheStartOnceASecondAndKeepsItsSpeed) {
    // Puts the gear in Back first; otherwise the later check for Drive could not tell whether the
    // retry resets it.
    Game->Tap(Lever());
    Body()->SetVelocity({0, 0, 6});
    Game->Tap(Retry());
    EXPECT_TRUE(Game->WaitUntil([&] { return DistanceFrom(Start()) < 0.3f; }, 1));
    EXPECT_GT(Speed(), 2) << "the brakes take the speed off, not the retry";
    EXPECT_EQ(Level->_driveController->_gearShift->Gear, GearKind::Drive);

    Game->Wait(0.1f);
    Game->Tap(Retry()); // within a second of the accepted one
    Game->Wait(0.4f);
    // A mark 12 m from the start. If the second tap were accepted, the tanker would be pulled from
    // here to the start within the next 0.8 s.
    const Vec3 aside = Start() + Vec3(0, 0, 12);
    Tanker()->ResetPositionAndRotation(aside, Quat());
    Game->Wait(0.8f);
    EXPECT_LT(DistanceFrom(aside), 1) << "the second tap was dropped";
    // At least 1.3 s have passed since the accepted tap (0.1 + 0.4 + 0.8), so the one-second limit
    // is over and this one must work.
    Game->Tap(Retry());
    EXPECT_TRUE(Game->WaitUntil([&] { return DistanceFrom(Start()) < 0.5f; }, 1));
}

TEST_F(GasDeliveryTest, ARetryOnceTheGoalIsReachedLeavesTheTankerInTheClosingScene) {
    RollTowardsGoal(5.6f);
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->Progress.Value() > 0; }, 2));
    // The driving controls disappear at the goal, yet the retry button's place is still tapped to
    // prove that the tanker stays put.
    EXPECT_FALSE(Level->_driveController->Object()->IsActiveInHierarchy());
    Game->Tap(Retry());
    Game->Wait(1.5f);
    EXPECT_LT(DistanceFrom(GoalPosition()), 0.01f);
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 6));
    EXPECT_LT(DistanceFrom(GoalPosition()), 0.01f);
}

TEST_F(GasDeliveryTest, ARetryWhoseFadeIsRunningAtTheGoalDoesNotPullTheTankerBack) {
    // Half a metre nearer than in the other goal tests, so the goal is reached while the retry's
    // fade is still running.
    RollTowardsGoal(5.1f);
    Game->Down(Retry());
    Game->Up();
    // Confirms the order that the test depends on: the retry was pressed before the goal was
    // reached.
    EXPECT_EQ(Level->Progress.Value(), 0);
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->Progress.Value() > 0; }, 1));
    Game->Wait(1.5f);
    EXPECT_LT(DistanceFrom(GoalPosition()), 0.01f);
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 6));
}

TEST_F(GasDeliveryTest, OnlyTheTankerReachesTheGoalAndAConeFliesOnceAtTheFirstHit) {
    const std::vector<Ref<TrafficCone>> cones = Level->CurrentStage->Object()->GetAllInChildren<TrafficCone>();
    ASSERT_FALSE(cones.empty());
    EXPECT_TRUE(std::ranges::none_of(cones, [](const auto& cone) { return cone->IsCollide; }))
        << "standing on the ground is no hit";

    const Ref<TrafficCone> stray = cones.front();
    // A cone lies inside the goal for half a second and must not set it off.
    stray->Object()->SetPosition(GoalPosition() + Vec3(0, 0.5f, 0));
    Game->Wait(0.5f);
    EXPECT_FALSE(Level->CurrentStage->_goal->IsGoal.Value());

    const Ref<TrafficCone> cone = cones.back();
    // Starts 5 m short of the cone and rolls at it with 7 m/s, facing +z.
    Tanker()->ResetPositionAndRotation(cone->Object()->Position() - Vec3(0, 0, 5), Quat());
    Body()->SetVelocity({0, 0, 7});
    EXPECT_TRUE(Game->WaitUntil([&] { return cone->IsCollide; }, 2));
    Game->Wait(0.05f);
    EXPECT_GT(cone->_rBody->Velocity().y, 1);
    const Vec3 flying = cone->_rBody->Velocity();
    // Reports a second hit by hand. The velocity must stay exactly the same, since only the first
    // hit may launch the cone.
    cone->OnImpact({.Object = Body()->Object(), .Body = Body(), .Point = cone->Object()->Position()});
    EXPECT_EQ(cone->_rBody->Velocity(), flying);
}

TEST_F(GasDeliveryTest, TheSpeedCapDividesTheSpeedInsteadOfClampingIt) {
    Body()->SetVelocity({0, 0, 30});
    Game->Wait(0.1f); // five physics steps
    // The cap divides the speed once per physics step while it is too high. Five steps are
    // expected in 0.1 s; the powers 6 and 4 allow one step more or fewer, and the 1 taken off
    // leaves room for other losses. A clamp would land at the top speed at once.
    EXPECT_GT(Speed(), 30 / std::pow(CarController::SpeedCapDivisor, 6.0f) - 1);
    EXPECT_LT(Speed(), 30 / std::pow(CarController::SpeedCapDivisor, 4.0f));
}

TEST_F(GasDeliveryTest, ATankerThatArrivesBackwardsParksBackwards) {
    // The body's yaw against the start's, and the side of the goal that it comes from.
    const std::pair<float, float> arrivals[] = {{10, -5.3f}, {-25, -5.3f}, {170, 5.3f}, {-155, 5.3f}};
    for (const auto& [bodyYaw, from] : arrivals) {
        // A reached goal ends the drive, so each arrival needs a level of its own.
        Begin("GasDeliveryMainStreet");
        Tanker()->ResetPositionAndRotation(GoalPosition() + Vec3(0, 0, from), Quat());
        // The yaw is set on the body itself, after the placing has squared the tanker up.
        Body()->Object()->SetLocalEuler({0, bodyYaw, 0});
        Body()->SetVelocity({0, 0, from < 0 ? RollingSpeed() : -RollingSpeed()});
        EXPECT_TRUE(Game->WaitUntil([&] { return Level->Progress.Value() > 0; }, 2)) << bodyYaw;
        Game->Wait(1.5f);
        // More than 90 degrees off counts as backwards. So 170 must settle at 180 and -25 at 0,
        // the nearer of the two parking directions.
        const bool isBackwards = std::abs(bodyYaw) > 90;
        EXPECT_NEAR(Body()->Object()->Euler().y, isBackwards ? 180 : 0, 0.1f) << bodyYaw;
        EXPECT_LT(DistanceFrom(GoalPosition()), 0.01f) << bodyYaw;
    }
}

TEST_F(GasDeliveryTest, AtFullLockEitherWayAndInEitherGearItStaysUprightInsideTheCourse) {
    const std::pair<const char*, StageType> courses[] = {{"GasDeliveryMainStreet", StageType::Stage1},
                                                         {"GasDeliveryDepotYard", StageType::Stage2},
                                                         {"GasDeliveryParkLane", StageType::Stage3}};
    for (const auto& [record, stage] : courses) {
        const Content::CourseLayout& course = Content::CourseOf(stage);
        // Begins inside out, with the largest values as minimum and the lowest as maximum, so that
        // the first wall replaces both. The result is the rectangle around all the course's
        // boundaries.
        Rect walls{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Content::CourseLayout::Boundary& wall : course.Boundaries) {
            walls = {glm::min(walls.Min, wall.Area.Min), glm::max(walls.Max, wall.Area.Max)};
        }
        for (const float turn : {Steering::OneFrameAngle, -Steering::OneFrameAngle}) {
            for (const bool isBack : {false, true}) {
                Begin(record);
                if (isBack) {
                    Game->Tap(Lever());
                }
                Game->Down(WheelTop());
                // Moves the finger round the wheel by OneFrameAngle at a time, starting from the
                // top at 90 degrees. A larger step would be cut to that amount, so the finger
                // would run ahead of the wheel. The loop ends at full lock.
                for (float angle = 90; std::abs(Wheel()->Angle) < Steering::MaxAngle;) {
                    angle += turn;
                    Game->Move(WheelMiddle() + GripRadius * Vec2(std::cos(Radians(angle)), std::sin(Radians(angle))));
                }
                float farthest = 0;
                // Holds full lock for 24 checks of half a second, 12 s in all, long enough to run
                // into walls or round in circles.
                for (int check = 0; check < 24; ++check) {
                    Game->Wait(0.5f);
                    farthest = std::max(farthest, DistanceFrom(Start()));
                    // The walls are given relative to the course's origin, so the world position
                    // is brought into the same frame before the test.
                    const Vec3 place = Body()->Object()->Position() - course.Origin;
                    // An upward part above 0.8 means a tilt of less than about 37 degrees.
                    ASSERT_GT(Body()->Object()->Up().y, 0.8f) << record << " " << turn << " " << isBack;
                    ASSERT_TRUE(walls.Contains({place.x, place.z})) << record << " " << turn << " " << isBack;
                }
                // A tanker that stayed at the start would pass the checks above, so it must also
                // have got more than 4 m away at some time.
                EXPECT_GT(farthest, 4) << record << " " << turn << " " << isBack << ": it never got going";
                Game->Up();
            }
        }
    }
}

TEST_F(GasDeliveryTest, TheArrowsMarchOneStepASecond) {
    const Ref<GuideArrow> row = Level->CurrentStage->Object()->GetAllInChildren<GuideArrow>().front();
    // Head going to 1 marks the end of the first step: the arrow at index 0 has gone to the rear,
    // and index 1 is now in front.
    EXPECT_TRUE(Game->WaitUntil([&] { return row->Head == 1; }, 1.5f));
    // The next step has just begun: each arrow has gone on by a frame.
    const auto x = [&](std::size_t index) { return row->_arrows[index]->AnchoredPosition().x; };
    // An arrow covers 150 units in a one-second step, so at 60 frames a second it is at most 2.5
    // units past its place, with 0.01 for rounding.
    constexpr float OneFrame = 150.0f / 60 + 0.01f;
    EXPECT_NEAR(x(0), GuideArrow::RearPosition.x, OneFrame);
    EXPECT_EQ(row->_arrows[0]->Object()->LocalScale(), Vec3(GuideArrow::RearScale));
    // The front arrow stays where it is while it shrinks, so it gets the tight tolerance and not
    // the one-frame allowance.
    EXPECT_NEAR(x(1), 150, 0.01f) << "it leaves next, by shrinking";
    EXPECT_NEAR(x(2), 0, OneFrame);
    EXPECT_NEAR(x(3), -150, OneFrame);
}

TEST_F(GasDeliveryTest, EachCourseEndsWithItsOwnCloseViewAndTurn) {
    // The second course is laid out mirrored: it has its own camera, and the staff member's yaw is
    // 360 - 215 = 145 instead of 215.
    const std::tuple<const char*, const char*, float> courses[] = {
        {"GasDeliveryMainStreet", "VcamRefueling1", 215},
        {"GasDeliveryDepotYard", "VcamRefueling2", 360 - 215},
        {"GasDeliveryParkLane", "VcamRefueling1", 215},
    };
    for (const auto& [record, shot, yaw] : courses) {
        Begin(record);
        EXPECT_TRUE(Game->PlayUntil([&] { return Level->IsLevelCompleted(); })) << record;
        const Ref<CameraBrain> brain = Level->_cam->_brain;
        // Checked after completion, when the brain has settled on the closing camera.
        EXPECT_EQ(brain->ActiveCamera()->Name(), shot) << record;
        const ObjectRef staff = Level->CurrentStage->StaffMember()._animation->Object();
        EXPECT_NEAR(staff->LocalEuler().y, yaw, 0.1f) << record;
        EXPECT_TRUE(staff->IsActiveInHierarchy());
    }
}

TEST_F(GasDeliveryTest, NothingOfTheSceneryStandsBetweenAClosingViewAndWhatItShows) {
    constexpr int SceneryLayer = 29;
    for (const char* record : {"GasDeliveryMainStreet", "GasDeliveryDepotYard", "GasDeliveryParkLane"}) {
        Begin(record);
        RollTowardsGoal(4);
        ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 10)) << record;
        // Rays see the scenery as it is drawn.
        const ObjectRef scenery = Level->CurrentStage->Object()->Find("Scenery/Solid");
        ASSERT_TRUE(scenery) << record;
        // The layer and the mesh collider are added only after the drive is over, so they cannot
        // get in the tanker's way. The layer lets the ray ignore the tanker, the nozzle and the
        // staff member.
        scenery->Layer = SceneryLayer;
        scenery->Add<MeshCollider>({._mesh = scenery->Get<MeshRenderer>()->GetMesh()});

        // The second course fills from the other side, so the x of the filling point changes its
        // sign. The offset can be added without turning it, because the tanker rolled in along +z
        // and is parked at yaw 0.
        const float side = Level->CurrentStageType == StageType::Stage2 ? -1.0f : 1.0f;
        const Vec3 camera = Level->GetMainCamera()->Object()->Position();
        const Vec3 subjects[] = {
            Body()->Object()->Position() + Content::FillingPoint * Vec3(side, 1, 1),
            Level->CurrentStage->_nozzle->Get<MeshRenderer>()->WorldBounds().Center(),
            Level->CurrentStage->StaffMember()._animation->Object()->Position() + Vec3(0, 1.2f, 0),
        };
        for (const Vec3& subject : subjects) {
            const Vec3 way = subject - camera;
            // The ray ends at the subject, so scenery behind it is not reported.
            const auto hit =
                Physics::Raycast({camera, glm::normalize(way)}, glm::length(way), LayerMask::Only(SceneryLayer));
            if (hit) {
                // Does not stop the test, so one run lists all the blocked views on all three
                // courses.
                ADD_FAILURE() << record << ": something stands " << hit->Distance << " m from the camera, at ("
                              << hit->Point.x << ", " << hit->Point.y << ", " << hit->Point.z << ")";
            }
        }
    }
}

TEST_F(GasDeliveryTest, TheAutoplayerBacksOutOfADeadEndAndThenRetries) {
    // Facing the wall behind the start, it can only back away and run into the wall again.
    Tanker()->ResetPositionAndRotation(Start() - Vec3(0, 0, 3), FromEuler({0, 180, 0}));
    bool hasReversed = false;
    EXPECT_TRUE(Game->PlayUntil([&] {
        // Remembers any backward drive along the way. A bare retry, without trying reverse first,
        // would bring the tanker home but fail the check below.
        hasReversed = hasReversed || Tanker()->AccelPower < 0;
        // Tanker back at the start and facing +z again: it was set down 3 m away facing -z, so the
        // condition cannot hold at the beginning.
        return DistanceFrom(Start()) < 0.5f && Body()->Object()->Forward().z > 0.99f;
    }));
    EXPECT_TRUE(hasReversed);
    EXPECT_TRUE(Game->PlayLevel());
}

TEST_F(GasDeliveryTest, ARecordThatNamesNoCourseIsRefusedWithTheReason) {
    const auto read = [](std::string_view stage) {
        LevelCatalogue::Read(
            RecordValue::Parse(
                fmt::format(R"({{"Type": "GasDeliveryData", "LevelControllerPrefab": "Levels/GasDelivery",
                "StageType": {}}})",
                            stage),
                "Bad.json"),
            "Bad");
    };
    EXPECT_NO_THROW(read(R"("Stage3")"));
    EXPECT_THAT([&] { read(R"("Stage4")"); },
                ThrowsMessage<ContentError>(HasSubstr(R"(Bad.json: StageType: "Stage4" is no StageType)")));
    // A number is refused as well, even though a Stage2 exists: the field takes names only.
    EXPECT_THAT([&] { read("2"); }, ThrowsMessage<ContentError>(HasSubstr("Bad.json: StageType:")));
}

} // namespace
} // namespace Pellbrook::Playtest
