/*
 * Builds a small station in code and checks which decorations DecorationSystem shows for the
 * player's levels, how a piece is switched for a while, and how a new one is revealed. The
 * fixture's constructor fills Root and System; a test then sets levels in PlayerData, calls
 * Refresh and reads the outcome through Shown. A place in the equipment or attracting list stands
 * for a level, counted from 1, and an empty entry is a level without an object.
 */
#include "day/decorations/decoration_system.h"

#include "core/save/player_data.h"
#include "day/decorations/attracting_car.h"
#include "day/decorations/equipment.h"
#include "day/decorations/mascot_controller.h"
#include "day/decorations/staff_controller.h"
#include "day/traffic/car_detector.h"
#include "engine/camera/smooth_path.h"
#include "engine/particles/particle_system.h"
#include "support/engine_test.h"

namespace Pellbrook::Day {
namespace {

using testing::ElementsAre;
using Upgrade::UpgradeType;

class DecorationSystemTest : public EngineTest {
protected:
    DecorationSystemTest() {
        // The children are created in the order written here, and Shown reports them in that
        // order, so moving an entry changes the lists that the tests expect.
        Root = ObjectTemplate("Station", [this](Builder root) {
                   System = root.Add<DecorationSystem>({
                       ._effect = root.Child("Sparkle").Add<ParticleSystem>({._styles = {{.Burst = 1}}}),
                       ._equipmentObjectList = {addPiece(root, "Store", EquipmentType::Store), nullptr,
                                                addPiece(root, "Cafe", EquipmentType::Cafe),
                                                addPiece(root, "OtherCafe", EquipmentType::Cafe)},
                       ._staffObjectList = {nullptr, addStaff(root, "Normal", StaffAnimation::Cheer)},
                       ._eliteStaffObjectList = {addStaff(root, "Elite1", StaffAnimation::Cheer),
                                                 addStaff(root, "Elite2", StaffAnimation::HipHop)},
                       ._attractingObjectList = {nullptr, addCar(root)},
                       ._mascotObject = addMascot(root),
                   });
               }).Instantiate();
    }

    // Inactive objects are left out, so the names are those of the decorations on show.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const Ref<IDecorationObject>& object : Root->GetAllInChildren<IDecorationObject>()) {
            names.push_back(object.As<Component>()->Object()->Name);
        }
        return names;
    }

    std::string ClipOf(std::string_view name) const {
        return Root->Find(name)->Get<ClipPlayer>()->Current().Source()->Name;
    }

    ObjectRef Root;
    Ref<DecorationSystem> System;

private:
    static ClipPtr clip(std::string name) { return ClipBuilder(std::move(name), 1).Build(); }

    static Ref<Equipment> addPiece(Builder root, std::string name, EquipmentType type) {
        return root.Child(std::move(name)).At({1, 0, 2}).Add<Equipment>({._equipmentType = type});
    }

    static Ref<StaffController> addStaff(Builder root, std::string name, StaffAnimation animation) {
        const Builder figure = root.Child(std::move(name));
        // HipHop matches none of these clips, which brings the fallback into play: the empty first
        // entry is passed over and Waving is taken.
        const auto data = std::make_shared<StaffData>(std::vector<ClipPtr>{nullptr, clip("Waving"), clip("Cheer")});
        return figure.Add<StaffController>({animation, figure.Add<ClipPlayer>(), data});
    }

    static Ref<MascotController> addMascot(Builder root) {
        const Builder mascot = root.Child("Mascot").Inactive();
        return mascot.Add<MascotController>({clip("Dance"), mascot.Add<ClipPlayer>()});
    }

    /// A car that has never been on, and that stands still on a path of 100 m.
    static Ref<AttractingCar> addCar(Builder root) {
        // A start of 0.1 on a path of 100 puts the car at z = 10, and a speed of 0 keeps it where
        // it is put, so its position can be checked.
        const Builder car = root.Child("Car").Inactive();
        return car.Add<AttractingCar>({._carBehavior = car.Add<CarBehavior>({
                                           ._startPosition = 0.1f,
                                           ._path = root.Child("Path").Add<SmoothPath>({{Vec3(0), {0, 0, 100}}}),
                                           ._carDetector = car.Add<CarDetector>(),
                                           ._defaultSpeed = 0,
                                       })});
    }
};

TEST_F(DecorationSystemTest, RefreshShowsThePlayersLevelsAndCountsEmptyEntries) {
    // Equipment level 2 falls on the empty entry. It uses up a level and shows nothing new, so
    // Cafe in third place needs level 3.
    PlayerData::Data().UpgradeEquipmentLevel = 2;
    System->Refresh();
    EXPECT_THAT(Shown(), ElementsAre("Store", "Elite1", "Mascot"));
    EXPECT_EQ(ClipOf("Mascot"), "Dance");

    PlayerData::Data().UpgradeEquipmentLevel = 3;
    PlayerData::Data().UpgradeStaffLevel = 11;
    PlayerData::Data().UpgradeAttractingLevel = 2;
    System->Refresh();
    EXPECT_THAT(Shown(), ElementsAre("Store", "Cafe", "Elite1", "Elite2", "Car", "Mascot"));
    EXPECT_EQ(ClipOf("Elite1"), "Cheer");
    EXPECT_EQ(ClipOf("Elite2"), "Waving") << "no clip has its animation's name, and the empty entry is passed over";
}

TEST_F(DecorationSystemTest, ALevelSwitchesTheFirstPieceOfATypeUntilTheNextRefresh) {
    System->Refresh();
    // Two pieces are of type Cafe, and the first is switched on while OtherCafe stays hidden. No
    // piece is a Garage, so that call further down changes nothing.
    System->SetEquipmentActive(EquipmentType::Cafe, true);
    System->SetEquipmentActive(EquipmentType::Store, false);
    System->SetEquipmentActive(EquipmentType::Garage, true);
    EXPECT_THAT(Shown(), ElementsAre("Cafe", "Elite1", "Mascot"));
    System->Refresh();
    EXPECT_THAT(Shown(), ElementsAre("Store", "Elite1", "Mascot"));
}

TEST_F(DecorationSystemTest, ALevelWithoutAnObjectHasNoPositionAndNoReveal) {
    System->Refresh();
    EXPECT_EQ(System->GetPosition(UpgradeType::Equipment, 1), Vec3(1, 0, 2));
    // Level 0 lies below the list, 2 is its empty entry, and 5 is past its four entries.
    for (const int level : {0, 2, 5}) {
        EXPECT_EQ(System->GetPosition(UpgradeType::Equipment, level), Vec3(0));
        System->ShowUpgrade(UpgradeType::Equipment, level);
    }
    // A reveal would have started its effect within this time, as the test of the new car shows,
    // so a shorter wait would prove nothing.
    RunSeconds(0.6f);
    EXPECT_FALSE(Root->GetInChildren<ParticleSystem>()->IsPlaying());
    EXPECT_ANY_THROW(System->Show(static_cast<UpgradeType>(3), 1));
}

TEST_F(DecorationSystemTest, ANewCarIsRevealedOnItsPathAndLaterPutBackAtItsStart) {
    const ObjectRef car = Root->Find("Car");
    System->Refresh();
    System->ShowUpgrade(UpgradeType::Attracting, 2);
    // The place of the reveal is known while the car is still hidden, and it is z = 30, not the
    // car's start at 10.
    EXPECT_NEAR(System->GetPosition(UpgradeType::Attracting, 2).z, 30, 0.1f);
    RunSeconds(0.4f);
    EXPECT_FALSE(car->IsActive());

    // The reveal is delayed: the car is still off after 0.4 s and on by 0.6 s, with the effect
    // playing 2 units above it.
    RunSeconds(0.2f);
    EXPECT_TRUE(car->IsActive());
    EXPECT_NEAR(car->Position().z, 30, 0.1f);
    EXPECT_TRUE(Root->GetInChildren<ParticleSystem>()->IsPlaying());
    EXPECT_NEAR(glm::distance(Root->Find("Sparkle")->Position(), {0, 2, 30}), 0, 0.1f);

    // Show, unlike ShowUpgrade, puts the car at its start, 0.1 x 100 = 10, at once and without
    // waiting.
    System->Show(UpgradeType::Attracting, 2);
    EXPECT_NEAR(car->Position().z, 10, 0.1f);
}

TEST_F(DecorationSystemTest, AnUpgradeNeedsItsPriceAndALevelToGo) {
    PlayerData& player = PlayerData::Data();
    // Equipment is at its top level throughout, so it cannot be what makes CanUpgradeAny true at
    // 700 coins, and even a million coins do not open it.
    player.UpgradeEquipmentLevel = 9;
    player.CoinCount = 699;
    EXPECT_FALSE(System->CanUpgradeAny());
    player.CoinCount = 700;
    EXPECT_TRUE(System->CanUpgradeStaff());
    EXPECT_FALSE(System->CanUpgradeAttracting());
    EXPECT_TRUE(System->CanUpgradeAny());
    player.CoinCount = 1'000'000;
    EXPECT_FALSE(System->CanUpgradeEquipment());
}

} // namespace
} // namespace Pellbrook::Day
