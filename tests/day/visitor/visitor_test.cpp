/*
 * Lets a visitor drive or walk up to the pump and checks how it sits, where it stops and whether
 * the levels can find it afterwards. Arrive starts a day with the visitor's record and keeps
 * references to the controller and to the customer's rig. The controller is gone once the home
 * screen is reached, while the rig lives on, so the later checks go through the rig and the global
 * registry.
 */
#include "content/clips/gestures.h"
#include "content/station/layout.h"
#include "core/actors/customer_car.h"
#include "core/actors/customer_message.h"
#include "core/level/global_object_manager.h"
#include "day/visitor/visitor_car.h"
#include "day/visitor/visitor_game_controller.h"
#include "engine/animation/clip_player.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/smooth_path.h"
#include "support/day_test.h"

namespace Pellbrook::Playtest {
namespace {

using Content::Clips::Gesture;
using Content::Clips::Perform;
using Content::Clips::Stance;
using Visitor::VisitorGameController;

// Empty as long as no customer car is registered.
ObjectRef handedOn() {
    return GlobalObjectManager::Instance().GetTransform(GlobalObjectName::CustomerCar);
}

class VisitorTest : public DayTest {
protected:
    // Both references are taken during the arrival, because the controller can no longer be found
    // from the home screen.
    void Arrive(const Json& visitor) {
        StartDays({DayOf({{"VisitorData", visitor}})}, 2);
        Controller = Scene::FindFirst<VisitorGameController>();
        Rig = Controller->_visitorCar->CustomerCar();
    }

    ClipPtr Playing() const { return Rig->CustomerSkin()->ClipPlayer()->Current().Source(); }
    float DistanceFromPump() const {
        return glm::distance(Rig->Object()->Position(), Content::Layout::Parked.Position);
    }

    Ref<VisitorGameController> Controller;
    Ref<CustomerCar> Rig;
};

TEST_F(VisitorTest, SitsAndGreetsAsTheVehicleNeedsAndStaysParkedForTheLevels) {
    const std::pair<const char*, Stance> cases[] = {{"SedanBlue", Stance::Car},
                                                    {"MotorcycleBigCruiser", Stance::BigCruiser},
                                                    {"MotorcycleCruiser", Stance::Cruiser},
                                                    {"MotorcycleNakedWhite", Stance::NakedBike}};
    for (const auto& [vehicle, stance] : cases) {
        SCOPED_TRACE(vehicle);
        Arrive(VisitorIn(vehicle));
        Game->Wait(1);
        EXPECT_EQ(Playing(), Perform(Gesture::Rest, stance));
        // One second in, the rig is near the middle of its path, so the resting clip is checked
        // while it is still under way.
        EXPECT_LT(glm::distance(Rig->Object()->Position(), Controller->_pathComing->PositionAt(0.5f)), 0.5f);

        ASSERT_TRUE(Game->PlayUntilState("Home"));
        EXPECT_FALSE(Controller);
        EXPECT_EQ(handedOn(), Rig->Object());
        EXPECT_EQ(Playing(), Perform(Gesture::Greet, stance));
        EXPECT_LT(DistanceFromPump(), 0.001f);
        // Neither a scale nor a turn may be left over from the drive: the levels get the rig at
        // scale 1, facing along z to within about 2.6 degrees.
        EXPECT_EQ(Rig->Object()->LocalScale(), Vec3(1));
        EXPECT_GT(Rig->Object()->Forward().z, 0.999f);
    }
}

TEST_F(VisitorTest, OnFootStaysOnTheGroundAndTurnsToTheRoad) {
    Arrive(VisitorIn("None"));
    ASSERT_TRUE(Game->PlayUntilState("Home"));
    // Without a vehicle it is the figure that has to stand on the spot, so its own position and
    // turn are measured rather than the rig's.
    const ObjectRef figure = Rig->CustomerSkin()->Object();
    EXPECT_LT(glm::distance(figure->Position(), Content::Layout::Parked.Position), 0.001f);
    EXPECT_NEAR(figure->Euler().y, 90, 0.01f);
    EXPECT_EQ(figure->LocalScale(), Vec3(1.6f));
    EXPECT_EQ(Rig->_customerMessage->Object()->LocalPosition(), Vec3(0, 1.2f, 0.2f));
}

TEST_F(VisitorTest, IsNotHandedOnUnlessItsRecordSaysSo) {
    Arrive(VisitorIn("SmallRed", false));
    ASSERT_TRUE(Game->PlayUntilState("Home"));
    EXPECT_FALSE(handedOn());
    EXPECT_TRUE(Rig) << "it waits at the pump, outside the registry, until the levels begin";
}

TEST_F(VisitorTest, ListedAsALevelItPlaysItsArrivalByItself) {
    Json record = VisitorIn("TaxiYellow");
    record["Type"] = "VisitorData";
    AddLevel("Arrival", record);
    StartDays({DayOf({}, "Arrival")});
    // There is no level at first, so its presence is tested before it is asked whether it is
    // completed.
    ASSERT_TRUE(Game->WaitUntil([this] { return Game->Watch().Level() && Game->Watch().Level()->IsLevelCompleted(); }));
    // Arrive is not used here, so the controller comes from the running level and Rig stays empty.
    Controller = Game->Watch().Level().As<VisitorGameController>();
    EXPECT_EQ(Controller->_cameraBrain->ActiveCamera(), Controller->_virtualCamera2);
    EXPECT_EQ(Camera::Current(), Controller->GetMainCamera());
    EXPECT_TRUE(handedOn());
}

} // namespace
} // namespace Pellbrook::Playtest
