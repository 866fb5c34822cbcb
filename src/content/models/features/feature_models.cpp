/*
 * Builds the small scene that shows a feature, standing on a round plinth. BuildDiorama puts the
 * plinth and the scene under separate children of the root, so the scale and shift of a scene
 * leave the plinth alone. Store, car wash and garage reuse the station's building descriptions,
 * while the two workshop scenes combine their own scenery with a car and an attendant. Scenery
 * functions describe fixed props around y 0, the plinth's top, and ShowScenery receives them with
 * a key.
 */
#include "content/models/features/feature_models.h"

#include "content/clips/gestures.h"
#include "content/models/people/people.h"
#include "content/models/props/street_furniture.h"
#include "content/models/vehicles/vehicles.h"
#include "content/models/vehicles/wheel.h"
#include "content/palette.h"
#include "content/station/models/buildings.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Features {
namespace {

using FReward::FRewardType;
using Props::Scenery;

/// A car with its tools fills the plinth only at this size.
constexpr float WorkshopScale = 1.85f;

Scenery plinth() {
    Scenery plinth;
    // Its middle is half its height below zero, which puts the top at y 0, where the scenes stand.
    // The gold ring's top is 0.04 lower, so the two surfaces do not fight.
    plinth.Ground.Add(Cylinder(PlinthRadius - 0.3f, 0.3f, 0.05f))
        .At({0, -0.15f, 0})
        .Painted(Palette::Lighter(Palette::Lot, 0.3f))
        .Shaded(0);
    plinth.Ground.Add(Cylinder(PlinthRadius, 0.8f, 0.22f)).At({0, -0.44f, 0}).Painted(Palette::Gold).Glossy();
    plinth.Ground.Add(Cylinder(PlinthRadius - 0.25f, 0.9f, 0.25f)).At({0, -1.1f, 0}).Painted(Palette::Red).Glossy();
    // The lamps' middles lie on the red drum's radius, so half of each bulb shows. A change to
    // that radius has to be made here too.
    plinth.Ground.Add(Sphere(0.2f)).At({PlinthRadius - 0.25f, -1.15f, 0}).Around(24).Painted(Palette::Lamp).Glowing();
    return plinth;
}

/// A canister on castors, whose hose ends in a nozzle at the car's side.
Model vacuumCleaner() {
    Model cleaner;
    cleaner.Add(Cylinder(0.4f, 0.72f, 0.1f)).At({0, 0.5f, 0}).Painted(Palette::Yellow).Glossy();
    cleaner.Add(Ellipsoid({0.42f, 0.24f, 0.42f})).At({0, 0.88f, 0}).Painted(Palette::Navy).Glossy();
    cleaner.Add(Torus(0.14f, 0.035f)).Turned({90, 0, 0}).At({0, 1.1f, 0}).Painted(Palette::Red);
    // The height equals the radius, so the castors just touch the ground.
    cleaner.Add(Sphere(0.11f)).At({0.3f, 0.11f, 0}).Around(4).Painted(Palette::Tyre);
    // The hose ends and the metal pipe begins at the grip, and the pipe ends in the nozzle, so
    // moving either point keeps the parts joined. With the cleaner placed at x 1.95 and z 1.2, the
    // nozzle comes to 1.75 and -0.65, beside the car.
    const Vec3 grip{-0.25f, 0.95f, -1.25f};
    const Vec3 nozzle{-0.2f, 0.08f, -1.85f};
    cleaner.Add(Tube(Spline({{0, 0.6f, -0.36f}, {0.12f, 0.75f, -0.7f}, {0, 1.25f, -0.9f}, grip}), 0.075f))
        .Painted(Palette::Blue);
    cleaner.Add(Tube({grip, nozzle}, 0.045f)).Painted(Palette::Chrome).Glossy();
    cleaner.Add(RoundedBox({0.56f, 0.14f, 0.24f}, 0.05f)).At(nozzle).Painted(Palette::Navy);
    return cleaner;
}

Model bucketOfSuds() {
    Model bucket;
    bucket.Add(Cone(0.24f, 0.48f, 0.32f)).At({0, 0.24f, 0}).Painted(Palette::Red).Glossy();
    bucket.Add(Torus(0.32f, 0.035f)).At({0, 0.48f, 0}).Painted(Palette::Red);
    // Five balls of foam ring the opening, and the larger one after them fills the middle.
    bucket.Add(Sphere(0.15f)).At({0.15f, 0.51f, 0}).Around(5).Painted(Palette::White).Glowing(0.3f);
    bucket.Add(Sphere(0.17f)).At({0, 0.63f, 0}).Painted(Palette::White).Glowing(0.3f);
    bucket.Add(RoundedBox({0.42f, 0.18f, 0.28f}, 0.07f))
        .At({0.15f, 0.09f, 0.55f})
        .Turned({0, 25, 0})
        .Painted(Palette::Yellow);
    return bucket;
}

Scenery cleaningTools() {
    Scenery tools;
    tools.Place(vacuumCleaner(), {1.95f, 0, 1.2f}, 0, Vec2(0.6f));
    tools.Place(bucketOfSuds(), {-1.8f, 0, 1.2f}, 0, Vec2(0.4f));
    tools.Place(Props::TrafficCone(), {-1.9f, 0, -1.3f}, 0, Vec2(0.3f));
    return tools;
}

// Shared by the lift and the car on it, so that both rise together.
constexpr float LiftHeight = 0.85f;

Model carLift() {
    Model lift;
    lift.Add(RoundedBox({1.5f, 0.1f, 2.4f}, 0.04f, 0.2f)).At({0, 0.05f, 0}).Painted(Palette::Navy);
    lift.Add(Cylinder(0.3f, 0.4f, 0.05f)).At({0, 0.25f, 0}).Painted(Palette::Yellow).Glossy();
    // The column stands on the base plate at 0.1 and ends at 0.95, exactly where the yellow pad
    // begins. The pad's top is at 1.09, which is 0.24 above the origin of the raised car and so
    // reaches up under its body.
    lift.Add(Cylinder(0.2f, LiftHeight)).At({0, LiftHeight / 2 + 0.1f, 0}).Painted(Palette::Chrome).Glossy();
    lift.Add(RoundedBox({2, 0.14f, 0.9f}, 0.05f)).At({0, LiftHeight + 0.17f, 0}).Painted(Palette::Yellow).Glossy();
    return lift;
}

Scenery tyreBay() {
    constexpr float Radius = 0.5f;
    Model spare;
    // Raised by its radius so that the wheel stands on the ground instead of being sunk to its
    // hub.
    spare.Add(Vehicles::CarWheel({}, Radius)).At({0, Radius, 0});
    Scenery bay;
    bay.Place(carLift(), Vec3(0), 0, {1.6f, 2.8f});
    bay.Place(spare, {1.75f, 0, 1.6f}, -55, {0.3f, 0.6f});
    bay.Place(Props::TyreStack(4), {2.1f, 0, -0.9f}, 0, Vec2(0.7f));
    bay.Place(Props::TyreStack(2), {-2.1f, 0, -1.1f}, 0, Vec2(0.7f));
    return bay;
}

// The figure is a child of the scaled scene, so it grows with the car and its position is in the
// scene's own units: x -1.9 comes to about -3.5 at a scale of 1.85.
void addAttendant(Builder parent, Vec3 position) {
    const Builder figure = parent.Child("Attendant").At(position);
    People::AddPerson(figure, People::Cast::EliteStaff(0), People::DetailLevel::Wide,
                      Clips::Perform(Clips::Gesture::Talk));
    People::AddFootShadow(figure);
}

void buildDeepClean(Builder scene) {
    // Scaling the scene itself enlarges tools, car and attendant alike, so their distances to each
    // other hold.
    scene.Scaled(WorkshopScale);
    Props::ShowScenery(scene, "Features/CleaningTools", cleaningTools, {.Detail = 0.8f});
    Vehicles::BuildDistantVehicle(scene.Child("Car"), CarSkinId::MediumBlue);
    addAttendant(scene, {-1.9f, 0, 0.1f});
}

void buildChangeTire(Builder scene) {
    scene.Scaled(WorkshopScale);
    Props::ShowScenery(scene, "Features/TyreBay", tyreBay, {.Detail = 0.8f});
    // Just the car is raised; the attendant and the tools stay on the ground.
    Vehicles::BuildDistantVehicle(scene.Child("Car").At({0, LiftHeight, 0}), CarSkinId::SmallRed);
    addAttendant(scene, {-1.8f, 0, 1.3f});
}

/// The station's own building, with the meshes that the station shows.
void showBuilding(Builder scene, std::string_view key, Scenery (*describe)(), float scale) {
    Props::ShowScenery(scene.Scaled(scale), key, describe);
}

} // namespace

void BuildDiorama(Builder root, FRewardType feature) {
    // Comes before the choice of feature, so None still gets a plinth, with an empty scene on it.
    Props::ShowScenery(root.Child("Plinth"), "Features/Plinth", plinth, {.Detail = 2});
    const Builder scene = root.Child("Scene");
    // Without a default case, compilers can warn when a new feature has no case here. Such a
    // feature would show a bare plinth.
    switch (feature) {
    case FRewardType::ConvenienceStore:
        return showBuilding(scene.At({0, 0, -0.6f}), "Station/Store", Station::Shop, 0.92f);
    case FRewardType::CarWash:
        return showBuilding(scene, "Station/CarWash", Station::CarWash, 1);
    case FRewardType::DeepClean:
        return buildDeepClean(scene);
    case FRewardType::ChangeTire:
        return buildChangeTire(scene);
    case FRewardType::RepairCar:
        return showBuilding(scene, "Station/Garage", Station::Garage, 0.95f);
    case FRewardType::None:
        return;
    }
}

} // namespace Pellbrook::Content::Features
