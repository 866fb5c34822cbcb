/*
 * Tests how a customer's car swaps its models and how its wheels turn. The fixture registers
 * templates for two cars and one customer only, so other skin ids stand for missing models.
 * MakeRig then joins the customer and car skins under one CustomerCar.
 */
#include "core/actors/customer_car.h"
#include "core/actors/tire_auto_rotator.h"
#include "support/engine_test.h"

namespace Pellbrook {
namespace {

using ::testing::ElementsAre;

struct ActorsTest : EngineTest {
    ActorsTest() {
        for (const char* key : {"SmallBlue", "SmallRed"}) {
            RegisterTemplate(
                key, [](Builder root) { root.Add<CarSkinRoot>({._driverSeat = root.Child("Seat").At({1, 2, 3})}); });
        }
        RegisterTemplate("CustomerSkins/Female01", [](Builder root) { root.Add<CustomerSkinRoot>(); });
    }

    static Ref<CustomerCar> MakeRig(CarSkinId id) {
        const Builder rig(SceneObject::Create("Rig"));
        const Builder customer = rig.Child("Customer");
        const Builder car = rig.Child("Car");
        return rig.Add<CustomerCar>({._customerSkin = customer.Add<CustomerSkin>({._container = customer}),
                                     ._carSkin = car.Add<CarSkin>({._container = car, ._carSkinId = id})});
    }
};

TEST_F(ActorsTest, AModelIsKeptOnlyWhileItIsAlive) {
    const Ref<CustomerCar> rig = MakeRig(CarSkinId::SmallBlue);
    const Ref<CarSkinRoot> first = rig->CarSkin()->CarSkinRoot();
    rig->ChangeSkin(CustomerSkinId::Female01, CarSkinId::SmallBlue);
    EXPECT_EQ(rig->CarSkin()->CarSkinRoot(), first);
    // The customer is placed by the car's driver seat at (1, 2, 3), half a unit below it.
    EXPECT_EQ(rig->CustomerSkin()->Object()->Position(), Vec3(1, 1.5f, 3));

    // Both changes fall within one frame. Afterwards a single model may be left, that of the last
    // skin asked for.
    rig->CarSkin()->ChangeSkin(CarSkinId::SmallRed);
    rig->CarSkin()->ChangeSkin(CarSkinId::SmallBlue);
    RunFrames();
    EXPECT_EQ(rig->CarSkin()->Object()->ChildCount(), 1);
    EXPECT_EQ(rig->CarSkin()->CarSkinRoot()->Object()->Name, "SmallBlue");
}

TEST_F(ActorsTest, NoCarAndMissingModelsDoNotFail) {
    const Ref<CustomerCar> rig = MakeRig(CarSkinId::None);
    rig->ChangeSkin(CustomerSkinId::Male03, CarSkinId::None);
    rig->CarSkin()->ChangeSkin(CarSkinId::VanGreen);
    EXPECT_THAT(Logged.TakeErrors(),
                ElementsAre("customer skin model not found.Male03", "car skin model not found.VanGreen"));
}

TEST_F(ActorsTest, AWheelRollsForwardWhicheverWayItGoesAndSteersOnlyAhead) {
    // Each step covers one unit. On a wheel of radius 0.8, at its scale of 2, that is 1 / 0.8 =
    // 1.25 radians, about 71.6 degrees.
    const float roll = Degrees(1 / 0.8f);
    const std::pair<Vec3, float> cases[] = {
        {{0, 0, 1}, 0}, {{0, 0, -1}, 0}, {{1, 0, 0}, 0}, {{-1, 0, 0}, 0}, {{0.6f, 0, 0.8f}, 36.87f}};
    for (const auto& [travel, yaw] : cases) {
        const Builder wheel = Builder(SceneObject::Create("Wheel")).Scaled(2);
        wheel.Add<TireAutoRotator>({._tire = wheel});
        // Lets the rotator see the wheel at its starting place, so that the first step is measured
        // from there.
        RunFrames();
        for (int step = 1; step <= 3; ++step) {
            wheel.At(travel * static_cast<float>(step));
            RunFrames();
            EXPECT_LT(AngleBetween(wheel->Rotation(), FromEuler({roll * static_cast<float>(step), yaw, 0})), 0.1f);
        }
    }
}

} // namespace
} // namespace Pellbrook
