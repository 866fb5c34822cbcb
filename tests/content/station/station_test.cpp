/*
 * Builds the whole station as the day scene does and checks its layout, its upgrades, its traffic
 * and how much of it can be readied ahead. StationTest keeps the root object and the parts that
 * BuildStation hands back, and most tests reach the decorations through those parts. Changes that
 * components make by themselves show only after frames have run, so such tests step the engine
 * before they look. The last test has a fixture of its own, because it must control when the first
 * mesh is built.
 */
#include "content/station/station.h"

#include "content/station/layout.h"
#include "content/station/nozzle_in_use.h"
#include "day/decorations/attracting_car.h"
#include "day/decorations/decoration_system.h"
#include "day/decorations/equipment.h"
#include "day/decorations/staff_controller.h"
#include "day/earning_system.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

#include <thread>

namespace Pellbrook::Content {
namespace {

using Upgrade::UpgradeType;

class StationTest : public EngineTest {
protected:
    StationTest() {
        // BuildStation runs inside Instantiate, and the recipe stores its result in Parts, so
        // Parts can be used only from the next statement on.
        Root = ObjectTemplate("Day", [this](Builder root) { Parts = BuildStation(root); }).Instantiate();
        Parts.Decorations->Refresh();
    }

    void UpgradeFully() const {
        for (const UpgradeType type : EnumValues<UpgradeType>()) {
            Parts.Decorations->Show(type, Day::EarningSystem::CalcMaxLevel(type));
        }
    }

    /// The objects that have a vertex in the area, between ankle and roof height.
    std::vector<std::string> StandingIn(const Rect& area) const {
        std::vector<std::string> names;
        for (const Ref<MeshRenderer>& renderer : Root->GetAllInChildren<MeshRenderer>()) {
            const MeshPtr mesh = renderer->PosedMesh();
            // Vertices are taken from the posed mesh and moved to world space, so a figure counts
            // where its pose puts it. The area is a ground plan: its second axis is world z. The
            // height limits leave out the ground below 0.25 and whatever hangs at 3.5 or higher.
            if (std::ranges::any_of(mesh->Vertices, [&](const Vertex& vertex) {
                    const Vec3 point = renderer->Object()->ToWorld(vertex.Position);
                    return point.y > 0.25f && point.y < 3.5f && area.Contains({point.x, point.z});
                })) {
                // The parent's name is reported, once for each renderer, so a name can appear
                // several times.
                names.push_back(renderer->Object()->Parent()->Name);
            }
        }
        return names;
    }

    void ExpectRoomForTheLevels() const {
        EXPECT_THAT(StandingIn(Layout::LevelArea), testing::IsEmpty());
        EXPECT_THAT(StandingIn(Layout::WorkshopArea), testing::IsEmpty());
    }

    ObjectRef Root;
    StationParts Parts;
};

TEST_F(StationTest, EveryLevelOfEveryUpgradeAddsSomething) {
    const Day::DecorationSystem& system = *Parts.Decorations;
    EXPECT_EQ(std::ssize(system._eliteStaffObjectList), Day::EarningSystem::CalcMaxLevel(UpgradeType::Staff));
    EXPECT_EQ(std::ssize(system._attractingObjectList), Day::EarningSystem::CalcMaxLevel(UpgradeType::Attracting));
    ASSERT_EQ(std::ssize(system._equipmentObjectList), Day::EarningSystem::CalcMaxLevel(UpgradeType::Equipment));
    // Pieces are listed in the order of their levels, and the enum value is the level that brings
    // the piece: the first must have type 1, the second type 2.
    int level = 0;
    for (const Ref<Day::Equipment>& piece : system._equipmentObjectList) {
        EXPECT_EQ(piece->EquipmentType(), static_cast<Day::EquipmentType>(++level));
        EXPECT_TRUE(Layout::UpgradeRange.Contains({piece->GetPosition().x, piece->GetPosition().z}));
    }
}

TEST_F(StationTest, NothingStandsWhereTheLevelsNeedRoom) {
    ExpectRoomForTheLevels();
    UpgradeFully();
    RunFrames();
    ExpectRoomForTheLevels();
}

TEST_F(StationTest, FlightsToTheLevelsAtThePumpMissTheCanopy) {
    const Bounds canopy = Root->FindDescendant("GasStation01")->GetInChildren<MeshRenderer>()->WorldBounds();
    for (const Layout::View& from : {Layout::HomeView, Layout::HomeViewForCustomer, Layout::UpgradeView}) {
        for (const Vec3& to :
             {Layout::PumpView.Position(), Vec3(-8, 2.5f, 0.5f), Vec3(-5, 2, 0.5f), Vec3(-2, 1.2f, -1.2f)}) {
            // Each of the 12 flights, three views to four targets, is sampled at 501 points. The
            // bounds are a plain box, so a point inside them fails only if it is also higher than
            // 0.2 below the canopy's clearance; lower down it passes beneath the roof.
            for (int step = 0; step <= 500; ++step) {
                const Vec3 point = Lerp(from.Position(), to, static_cast<float>(step) / 500);
                ASSERT_FALSE(point.y > Layout::CanopyClearance - 0.2f && canopy.Contains(point))
                    << "on the way to x = " << to.x;
            }
        }
    }
}

TEST_F(StationTest, ABuildingTakesThePlaceOfItsLawn) {
    const ObjectRef lawn = Root->FindDescendant("StorePlot");
    EXPECT_TRUE(lawn->IsActive());
    // Neither change is followed by a frame: the lawn must give way and come back within the calls
    // themselves.
    Parts.Decorations->SetEquipmentActive(Day::EquipmentType::Store, true);
    EXPECT_FALSE(lawn->IsActive());
    Parts.Decorations->Refresh();
    EXPECT_TRUE(lawn->IsActive());
}

TEST_F(StationTest, TheHolsterIsEmptyWhileALevelShowsItsOwnNozzle) {
    const ObjectRef holstered = Root->FindDescendant("Pump")->Find("Nozzle");
    // This nozzle is created outside the station's hierarchy, so the holster has to notice it in
    // the scene. That takes a frame, both when the nozzle appears and when it is gone.
    const Builder inHand = Builder(SceneObject::Create("Nozzle")).With<Station::NozzleInUse>();
    RunFrames();
    EXPECT_FALSE(holstered->IsActive());
    inHand->Destroy();
    RunFrames(2);
    EXPECT_TRUE(holstered->IsActive());
}

TEST_F(StationTest, FullTrafficNeitherJamsNorCollides) {
    UpgradeFully();
    const std::vector<Ref<Day::AttractingCar>>& cars = Parts.Decorations->_attractingObjectList;
    std::vector<int> laps(cars.size());
    std::vector<Vec3> places(cars.size());
    for (int second = 0; second < 90; ++second) {
        std::ranges::transform(cars, places.begin(), [](const auto& car) { return car->GetPosition(); });
        RunSeconds(1);
        for (std::size_t i = 0; i < cars.size(); ++i) {
            // A car that is more than 20 units from where it was a second ago is taken to have
            // been put back to the start of its route, which counts as a lap. A jammed car makes
            // no such leap and stays short of the three laps wanted in 90 seconds.
            laps[i] += glm::distance(places[i], cars[i]->GetPosition()) > 20 ? 1 : 0;
            for (std::size_t other = 0; other < i; ++other) {
                const Vec3 gap = glm::abs(cars[i]->GetPosition() - cars[other]->GetPosition());
                // Two cars are clear of each other if they are more than 2 apart sideways or more
                // than 4.2 lengthways. Gaps of 1.5 and 5 pass, 1.5 and 4 fail. As other stays
                // below i, each pair is looked at once.
                ASSERT_TRUE(gap.x > 2 || gap.z > 4.2f)
                    << "cars " << other << " and " << i << " after " << second << " s";
            }
        }
    }
    EXPECT_THAT(laps, testing::Each(testing::Ge(3)));
}

TEST_F(StationTest, StaffCastNoShadowIntoTheMapButLieOnAShadowOnTheGround) {
    UpgradeFully();
    RunFrames();
    for (const Ref<Day::StaffController>& staff : Parts.Decorations->_eliteStaffObjectList) {
        const ObjectRef figure = staff->Object();
        SCOPED_TRACE(figure->Name);
        for (const Ref<MeshRenderer>& part : figure->FindDescendant("Body")->GetAllInChildren<MeshRenderer>()) {
            EXPECT_FALSE(part->_castsShadow) << part->Object()->Name;
        }
        const ObjectRef shadow = figure->FindDescendant("SunShadow");
        ASSERT_TRUE(shadow);
        const Ref<MeshRenderer> decal = shadow->Get<MeshRenderer>();
        ASSERT_TRUE(decal);
        const float ground = figure->Position().y;
        // Going through ToWorld takes in the decal's own turn and scale, so a tilted shadow fails
        // even if its centre is on the ground.
        for (const Vertex& vertex : decal->GetMesh()->Vertices) {
            EXPECT_NEAR(shadow->ToWorld(vertex.Position).y, ground, 0.02f);
        }
    }
}

// Not derived from StationTest, whose constructor would build the station and fill the mesh cache
// before the test begins.
class StationReadiedAheadTest : public EngineTest {};

// The start-up screen readies the station on a worker thread. Whatever the day scene still builds when it comes is
// built in that frame, so it must be no more than a few small parts, such as the pets, of a millisecond or less each.
TEST_F(StationReadiedAheadTest, LeavesOnlySmallMeshesForTheDaySceneToBuild) {
    constexpr int SmallMesh = 2000;
    // Drops meshes that earlier tests in the same process left unused, so that the list below
    // shows the worker's meshes and not theirs.
    ReleaseUnusedMeshes();
    std::thread(ReadyStation).join();
    const std::vector<std::string> readied = CachedMeshKeys();
    EXPECT_GT(readied.size(), 30U);

    const ObjectRef station = ObjectTemplate("Day", [](Builder day) { BuildStation(day); }).Instantiate();
    ASSERT_TRUE(station);
    for (const std::string& key : CachedMeshKeys()) {
        // The binary search relies on CachedMeshKeys giving its keys in sorted order.
        if (!std::ranges::binary_search(readied, key)) {
            // The key was just listed as cached, so the empty mesh is only there to complete the
            // call.
            EXPECT_LT(CachedMesh(key, [] { return Mesh(); })->TriangleCount(), SmallMesh) << key;
        }
    }
}

} // namespace
} // namespace Pellbrook::Content
