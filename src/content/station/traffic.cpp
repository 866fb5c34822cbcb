/*
 * Fills the two streets with cars, each hidden until its upgrade is bought. Each lane becomes a
 * straight path, and a car's place on it is a share of the way from the lane's start to its end.
 * Cars notice each other and the crossing through trigger boxes: a detector ahead of each car
 * meets the body box of the next car or a stop area. The paths must exist before the cars, which
 * pick theirs by lane index.
 */
#include "content/models/vehicles/vehicles.h"
#include "content/station/station_pieces.h"
#include "content/station/streets.h"

#include "day/decorations/attracting_car.h"
#include "day/traffic/car_detector.h"
#include "engine/camera/smooth_path.h"
#include "engine/physics/collider.h"

#include <array>

namespace Pellbrook::Content::Station {
namespace {

using Layout::BackStreet;
using Layout::MainRoad;

constexpr float CruisingSpeed = 5.5f;
constexpr float WaitAtCrossing = 1.6f;
// Sizes the body box of every car, whatever its skin.
constexpr float CarLength = 4;
constexpr float DetectorReach = 2.2f; ///< Ahead of the bumper; braking takes less than that.

// Indexes both `Lanes` and the paths made from it, so the order must match that table.
enum LaneIndex { MainNear, MainFar, BackNear, BackFar };

/// Both ends of every lane are out of sight of the views between the levels.
struct Lane {
    float X;
    float FromZ;
    float ToZ;
    float RevealZ; ///< Where a car that has just been bought appears.

    // Works in both directions, since the ends are taken in driving order. `MainNear` reveals at
    // -12: 40 of 86 m, about 0.47. `MainFar` runs backwards and reveals at -2: 36 of 86 m, about
    // 0.42.
    float ShareAt(float z) const { return InverseLerp(FromZ, ToZ, z); }
};

// Each lane lies a quarter of the road's width off its centre: the main road's are at x = 8.2 and
// 11.4. The near lane is the one beside the lot, hence the opposite signs for the two streets.
constexpr std::array Lanes{
    Lane{MainRoad.CenterX - MainRoad.Width / 4, -52, 34, -12},
    Lane{MainRoad.CenterX + MainRoad.Width / 4, 34, -52, -2},
    Lane{BackStreet.CenterX + BackStreet.Width / 4, -56, 26, -16},
    Lane{BackStreet.CenterX - BackStreet.Width / 4, 26, -56, -8},
};

struct Passer {
    CarSkinId Skin;
    LaneIndex Lane;
    // In world Z, within the ends of the lane. Cars that share a lane need more than `CarLength`
    // plus `DetectorReach`, 6.2 m, between their starts, or one begins with another in its
    // detector.
    float StartZ;
};

/// In level order.
constexpr Passer Passers[] = {
    {CarSkinId::TaxiYellow, MainNear, -6},   {CarSkinId::SmallRed, MainFar, 2},
    {CarSkinId::VanGreen, BackNear, -22},    {CarSkinId::MuscleBlue, MainNear, -38},
    {CarSkinId::SedanOrange, MainFar, 30},   {CarSkinId::SmallYellow, BackFar, -6},
    {CarSkinId::MusclePurple, MainNear, 20}, {CarSkinId::AmboWhite, BackNear, 19},
    {CarSkinId::MediumBlue, MainFar, -26},   {CarSkinId::PoliceWhite, BackFar, -47},
    {CarSkinId::MuscleRed, MainNear, -22},
};

/// The volumes by which cars sense each other lie below the ground, out of reach of the levels' bodies and rays.
BoxColliderFields sensorBox(float centerZ, float length) {
    // The same depth for all the boxes, so that they still meet each other. They are 1 m wide, too
    // narrow to touch those of the next lane.
    constexpr float Depth = 40;
    return {._center = {0, -Depth, centerZ}, ._size = {1, 1, length}, ._isTrigger = true};
}

void addStopAreas(Builder root) {
    // A car halts with its bumper about where its detector met the area.
    constexpr float BeforeCrossing = 1.9f;
    for (const Lane& lane : {Lanes[MainNear], Lanes[MainFar]}) {
        // The area goes on the side from which the lane's cars arrive: z = 2.7 for `MainNear`,
        // which drives towards greater Z, and 6.5 for `MainFar`.
        const float z = Layout::CrossingZ - std::copysign(BeforeCrossing, lane.ToZ - lane.FromZ);
        root.Child("StopArea")
            .At({lane.X, 0, z})
            .Tagged(Day::CarDetector::StopAreaTag)
            .With<BoxCollider>(sensorBox(0, 0.4f));
    }
}

Ref<Day::AttractingCar> addCar(Builder root, const Passer& passer, Ref<SmoothPath> path) {
    const Lane& lane = Lanes[passer.Lane];
    const Builder car = root.Child(std::string(EnumName(passer.Skin))).Tagged(Day::CarDetector::CarTag).Inactive();
    car.Add<BoxCollider>(sensorBox(0, CarLength));
    Vehicles::BuildDistantVehicle(car.Child("Model"), passer.Skin);
    // The box spans 3.2 to 4.2 m ahead of the car's middle. Its far face is thus `DetectorReach`
    // beyond the bumper at 2 m, and its near face stays clear of the car's own body box.
    const Builder detector =
        car.Child("Detector").With<BoxCollider>(sensorBox(CarLength / 2 + DetectorReach - 0.5f, 1));
    const Ref<Day::CarBehavior> behavior = car.Add<Day::CarBehavior>({
        ._startPosition = lane.ShareAt(passer.StartZ),
        ._path = path,
        ._carDetector = detector.Add<Day::CarDetector>(),
        ._defaultSpeed = CruisingSpeed,
        ._stopSec = WaitAtCrossing,
    });
    return car.Add<Day::AttractingCar>({._carBehavior = behavior, ._upgradePos = lane.ShareAt(lane.RevealZ)});
}

} // namespace

void ReadyTraffic() {
    for (const Passer& passer : Passers) {
        Vehicles::ReadyDistantVehicle(passer.Skin);
    }
}

std::vector<Ref<Day::AttractingCar>> BuildTraffic(Builder root) {
    std::vector<Ref<SmoothPath>> paths;
    for (const Lane& lane : Lanes) {
        paths.push_back(
            root.Child("Lane").Add<SmoothPath>({._waypoints = {{lane.X, 0, lane.FromZ}, {lane.X, 0, lane.ToZ}}}));
    }
    addStopAreas(root);
    std::vector<Ref<Day::AttractingCar>> cars;
    for (const Passer& passer : Passers) {
        // The order of `Passers` is kept, as the list returned must be in level order.
        cars.push_back(addCar(root, passer, paths[passer.Lane]));
    }
    return cars;
}

} // namespace Pellbrook::Content::Station
