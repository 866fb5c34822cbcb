/*
 * Probes the vehicle models with physics rays and counts their triangles and cached meshes. Each
 * test goes through the skins from everyVehicle and builds its objects by template name, which
 * needs RegisterVehicles first, or straight from the skin's CarLook. The ray tests build vehicle
 * after vehicle at the same place, so each one is switched off before the next is probed.
 */
#include "content/models/vehicles/vehicles.h"

#include "content/models/vehicles/car.h"
#include "core/actors/car_skin_root.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

#include <thread>

namespace Pellbrook::Content::Vehicles {
namespace {

using VehiclesTest = EngineTest;

std::vector<CarSkinId> everyVehicle() {
    std::vector<CarSkinId> ids;
    std::ranges::remove_copy(EnumValues<CarSkinId>(), std::back_inserter(ids), CarSkinId::None);
    return ids;
}

TEST_F(VehiclesTest, ANozzleAimedAtOrBesideTheFillerMeetsTheBodywork) {
    constexpr float StandOff = 0.3f;
    RegisterVehicles();
    for (const CarSkinId id : everyVehicle()) {
        SCOPED_TRACE(EnumName(id));
        const ObjectRef vehicle = Instantiate(std::string(EnumName(id)));
        const Vec3 filler = vehicle->Get<CarSkinRoot>()->RefuelingPoint();
        EXPECT_GE(filler.y, 0.75f);
        EXPECT_LE(filler.y, 1.0f);

        // A car is approached from the side, a motorcycle from above. The ray starts 0.3 short of
        // the filler and runs 0.5 at most, so bodywork up to 0.2 behind the filler still gives a
        // hit, which the distance check narrows to 0.27 to 0.33.
        const Vec3 aim = IsMotorcycleSkin(id) ? -Axis::Up : Axis::Right;
        for (const float aside : {-0.1f, 0.0f, 0.1f}) {
            const auto hit = Physics::Raycast({filler - aim * StandOff + Axis::Forward * aside, aim}, 0.5f);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->Object->Parent(), vehicle);
            EXPECT_NEAR(hit->Distance, StandOff, 0.03f);
        }
        vehicle->SetActive(false);
    }
}

TEST_F(VehiclesTest, TheDriversFaceIsInViewAndUnderARoof) {
    const Vec3 faceFromSeat(0, 0.68f, 0.05f);
    for (const CarSkinId id : everyVehicle()) {
        if (IsMotorcycleSkin(id)) {
            continue;
        }
        SCOPED_TRACE(EnumName(id));
        const CarLook look = LookOf(id);
        const ObjectRef body = ObjectTemplate("Body", [&](Builder root) {
                                   root.Add<MeshCollider>({._mesh = CarBodyMesh(look)});
                               }).Instantiate();
        const Vec3 seat = look.Recipe().Seat;
        // Each ray starts 3 units out and ends at the face, so a hit means that bodywork hides the
        // driver from that side.
        for (const Vec3& towardsViewer : {-Axis::Right, Axis::Right, Axis::Forward}) {
            EXPECT_FALSE(Physics::Raycast({seat + faceFromSeat + towardsViewer * 3.0f, -towardsViewer}, 3));
        }
        // The face is 0.68 above the seat, so a roof more than 0.98 up leaves at least 0.3 above
        // the face.
        const auto ceiling = Physics::Raycast({seat, Axis::Up}, 2);
        ASSERT_TRUE(ceiling);
        EXPECT_GT(ceiling->Distance, 0.98f);
        const auto floor = Physics::Raycast({{0.1f, seat.y, seat.z + 0.4f}, -Axis::Up}, 2);
        ASSERT_TRUE(floor);
        EXPECT_NEAR(floor->Distance, 0.32f, 0.01f);
        body->SetActive(false);
    }
}

TEST_F(VehiclesTest, DistantCarsStayCheap) {
    for (const CarSkinId id : everyVehicle()) {
        if (!IsMotorcycleSkin(id)) {
            EXPECT_LT(DistantCarMesh(LookOf(id))->TriangleCount(), 4000U) << EnumName(id);
        }
    }
}

// A visitor's vehicle is readied on a worker thread before it arrives, and a level may make way for the next
// meanwhile: building it then must model nothing more, or the arrival's frame models it after all.
TEST_F(VehiclesTest, AReadiedVehicleOutlivesAReleaseAndIsBuiltWithoutModellingAnything) {
    RegisterVehicles();
    for (const CarSkinId id : everyVehicle()) {
        SCOPED_TRACE(EnumName(id));
        const std::string key(EnumName(id));
        RunFrames(1);
        ReleaseUnusedMeshes();
        const ObjectTemplate recipe = FindTemplate(key);
        std::vector<MeshPtr> held;
        // The pointers in held keep the readied meshes in use through the release that follows.
        // The join must come first, since the worker writes held and fills the cache that is read
        // next.
        std::thread([&] { held = MeshesAskedForBy([&] { recipe.ReadyInstances(); }); }).join();
        ReleaseUnusedMeshes();
        const std::vector<std::string> readied = CachedMeshKeys();
        EXPECT_FALSE(readied.empty());

        const ObjectRef vehicle = Instantiate(key);
        // Equal key lists show that building the vehicle added no mesh to the cache.
        EXPECT_EQ(CachedMeshKeys(), readied);
        vehicle->Destroy();
    }
}

} // namespace
} // namespace Pellbrook::Content::Vehicles
