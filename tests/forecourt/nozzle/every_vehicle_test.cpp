#include "core/actors/customer_car.h"
#include "core/actors/customer_skin.h"
#include "core/level/global_object_manager.h"
#include "engine/animation/clip_player.h"
#include "forecourt/nozzle/nozzle_game_controller.h"
#include "forecourt/refueling/refueling_game_controller.h"
#include "support/day_test.h"

#include <fstream>

namespace Pellbrook::Playtest {
namespace {

using Nozzle::NozzleGameController;
using Refueling::RefuelingGameController;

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
    ASSERT_TRUE(car);
    EXPECT_TRUE(car->CustomerSkin()->Object()->IsActive()) << "every driver is in the seat as the vehicle leaves";
    if (isMotorcycle) {
        const auto level = Game->Watch().Level().As<RefuelingGameController>();
        EXPECT_EQ(car->CustomerSkin()->ClipPlayer()->Current().Source(), level->_rideIdles.GetClip(GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(Vehicles, EveryVehicleAtThePump, ::testing::ValuesIn(everyVehicle()),
                         [](const auto& vehicle) { return EnumName(vehicle.param); });

} // namespace
} // namespace Pellbrook::Playtest
