/*
 * Plays a two-level day, nozzle then refuelling, once for each vehicle skin, and checks what
 * passes from one level to the next. The fixture builds the day around a visitor who drives the
 * skin given as the test's parameter. One test lets the game be played to the end of both levels
 * and looks up the handed-on objects in between; the other works out a drag in pixels and aims the
 * spout itself. The lookups depend on order: the car and nozzle are expected once the first level
 * is complete, and the nozzle is expected gone once the second is.
 */
#include "core/actors/customer_car.h"
#include "core/actors/customer_skin.h"
#include "core/level/global_object_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/runtime/screen.h"
#include "forecourt/nozzle/nozzle_game_controller.h"
#include "forecourt/nozzle/nozzle_game_play.h"
#include "forecourt/nozzle/nozzle_mover.h"
#include "forecourt/refueling/refueling_game_controller.h"
#include "support/day_test.h"

#include <fstream>

namespace Pellbrook::Playtest {
namespace {

using Nozzle::NozzleGameController;
using Refueling::RefuelingGameController;

// Casts each integer below None back to a skin, so it relies on the skins being numbered from 0
// without gaps and on None coming last. A skin added after None would go untested.
std::vector<CarSkinId> everyVehicle() {
    std::vector<CarSkinId> vehicles;
    for (int id = 0; id < static_cast<int>(CarSkinId::None); ++id) {
        vehicles.push_back(static_cast<CarSkinId>(id));
    }
    return vehicles;
}

/// The visitor's vehicle goes to the pump, gets the nozzle and is filled, on a day of these two levels alone.
struct EveryVehicleAtThePump : DayTest, ::testing::WithParamInterface<CarSkinId> {
    void SetUp() override {
        for (const char* record : {"Nozzle", "RefuelingSteady"}) {
            std::ifstream file(DefaultContentDirectory() / "Levels" / (std::string(record) + ".json"));
            AddLevel(record, Json::parse(file));
        }
        Json day{{"VisitorData", VisitorIn(EnumName(GetParam()))}};
        day["DayLevels"].push_back({{"LevelData", "Nozzle"}});
        day["DayLevels"].push_back(
            {{"LevelData", "RefuelingSteady"}, {"TransitionType", "Camera"}, {"TransitionDuration", 0.8}});
        StartDays({day}, 2);
    }

    template <class Controller>
    bool PlayUntilCompleted() {
        return Game->PlayUntil([this] {
            // The level is fetched again on each call because the day changes levels while it is
            // played. Until a controller of the wanted type is there the reference is empty and
            // play goes on.
            const Ref<Controller> level = Game->Watch().Level().As<Controller>();
            return level && level->IsLevelCompleted();
        });
    }

    static ObjectRef HandedOn(GlobalObjectName name) { return GlobalObjectManager::Instance().GetTransform(name); }
};

TEST_P(EveryVehicleAtThePump, GetsTheNozzleAndIsFilledByTouch) {
    const bool isMotorcycle = IsMotorcycleSkin(GetParam());
    ASSERT_TRUE(PlayUntilCompleted<NozzleGameController>());
    const ObjectRef vehicle = HandedOn(GlobalObjectName::CustomerCar);
    ASSERT_TRUE(vehicle);
    const Ref<CustomerCar> car = vehicle->Get<CustomerCar>();
    EXPECT_EQ(car->CarSkinId(), GetParam()) << "the visitor's own vehicle is served";
    EXPECT_TRUE(HandedOn(GlobalObjectName::RefuelingNozzle));
    EXPECT_EQ(car->CustomerSkin()->Object()->IsActive(), !isMotorcycle)
        << "a rider stands off while the bike is filled";

    ASSERT_TRUE(PlayUntilCompleted<RefuelingGameController>());
    EXPECT_FALSE(HandedOn(GlobalObjectName::RefuelingNozzle));
    // The reference was taken in the first level and is used again after the second, so the test
    // stops here if it has become empty.
    ASSERT_TRUE(car);
    EXPECT_TRUE(car->CustomerSkin()->Object()->IsActive()) << "every driver is in the seat as the vehicle leaves";
    if (isMotorcycle) {
        const auto level = Game->Watch().Level().As<RefuelingGameController>();
        EXPECT_EQ(car->CustomerSkin()->ClipPlayer()->Current().Source(), level->_rideIdles.GetClip(GetParam()));
    }
}

/// Where a point of the scene is seen, in screen pixels.
Vec2 seen(const Ref<Camera>& camera, Vec3 point) {
    return Vec2(camera->WorldToScreen(point));
}

/// The drag that brings the drawn tip of the spout in front of the filler, as the player sees them.
Vec2 dragTipOverFiller(const Ref<Camera>& camera, const Ref<Nozzle::NozzleMover>& nozzle) {
    const Vec3 eye = camera->Object()->Position();
    const Vec3 tip = nozzle->RayPoint()->Position();
    const Vec3 toFiller = nozzle->_refulingPoint->Position() - eye;
    // The tip moves in a plane: upright along the car's side, level over a motorcycle's tank.
    const int across = nozzle->IsMotorcycleRefuling ? 1 : 0;
    // Follows the line of sight from the eye to the filler and stops where it crosses the plane in
    // which the tip moves. With the eye at 0, the tip at 2 and the filler at 4 on that axis, the
    // factor is 0.5, half way along the line. The eye and the filler must differ on that axis, or
    // this divides by zero.
    const Vec3 inLine = eye + toFiller * ((tip[across] - eye[across]) / toFiller[across]);
    const Vec3 way = inLine - tip;
    const Vec2 drag = nozzle->IsMotorcycleRefuling ? Vec2(-way.x, -way.z) : Vec2(-way.z, way.y);
    return drag * Nozzle::NozzleMover::DragPixelsPerMetre;
}

TEST_P(EveryVehicleAtThePump, ASpoutSeenOnTheFillerAimsThereAndGoesIn) {
    Ref<NozzleGameController> level;
    ASSERT_TRUE(Game->PlayUntil([&] {
        level = Game->Watch().Level().As<NozzleGameController>();
        return level && level->_gameObjects._nozzleMover->Listener;
    }));
    Game->Wait(0.5f);
    const Ref<Camera> camera = level->GetMainCamera();
    const Ref<Nozzle::NozzleMover> nozzle = level->_gameObjects._nozzleMover;
    const ObjectRef filler = nozzle->_refulingPoint;
    const Vec2 finger = Vec2(Screen::Size()) / 2.0f;
    Game->Down(finger);
    Game->Move(finger + dragTipOverFiller(camera, nozzle));
    // If the nozzle could not follow the whole drag, the test ends here and the checks of the mark
    // below are not blamed for it.
    ASSERT_LT(glm::distance(seen(camera, nozzle->RayPoint()->Position()), seen(camera, filler->Position())), 4.0f)
        << "the drag box reaches the filler";

    const ObjectRef mark = level->_gamePlay->TargetIconTransform();
    ASSERT_TRUE(mark->IsActive());
    // The mark floats off the body by MarkHover, so a step of that length along its forward
    // direction gives the point it marks.
    const Vec3 markOnBody = mark->Position() + mark->Forward() * Nozzle::NozzleGamePlay::MarkHover;
    const float markAway = glm::distance(seen(camera, markOnBody), seen(camera, filler->Position()));
    EXPECT_LT(markAway / static_cast<float>(Screen::Size().y), 0.02f) << "the mark is drawn where the spout is seen";
    EXPECT_TRUE(level->_gamePlay->PortUnderMark());
    Game->Up();
    EXPECT_TRUE(Game->WaitUntil([&] { return level->IsLevelCompleted(); }, 3));
}

INSTANTIATE_TEST_SUITE_P(Vehicles, EveryVehicleAtThePump, ::testing::ValuesIn(everyVehicle()),
                         [](const auto& vehicle) { return EnumName(vehicle.param); });

} // namespace
} // namespace Pellbrook::Playtest
