/*
 * Draws the vehicles: every skin with a driver, one of each shape from the front, the rear and in
 * its distant form, the headroom under low roofs, and close-ups. Each vehicle is put on an empty
 * stage, which replaces the scene, so it has to be photographed before the next is staged. Drivers
 * are placed by the seat of the vehicle they sit in and posed to suit its kind. The pictures are
 * then tiled in the order in which they were taken.
 */
#include "content/models/vehicles/vehicles.h"

#include "content/clips/gestures.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/car.h"
#include "content/models/vehicles/tanker.h"
#include "core/actors/car_skin_root.h"
#include "gallery/sheets.h"
#include "gallery/studio.h"

namespace Pellbrook::Gallery {
namespace {

using namespace Content;
using namespace Content::Vehicles;

// Twelve skins, which fill three rows of four. A shape that is not listed here is missing from the
// front, rear and distant sheets.
constexpr CarSkinId OneOfEachShape[] = {
    CarSkinId::SmallBlue,         CarSkinId::MediumRed,
    CarSkinId::MusclePurple,      CarSkinId::SedanOrange,
    CarSkinId::TaxiYellow,        CarSkinId::PoliceBlue,
    CarSkinId::AmboWhite,         CarSkinId::DirtyVanGreen,
    CarSkinId::RepairCar,         CarSkinId::MotorcycleBigCruiser,
    CarSkinId::MotorcycleCruiser, CarSkinId::MotorcycleNakedWhite,
};

constexpr float FromFrontLeft = 128;
constexpr float FromRearRight = -50;

// Returns an empty child at the origin rather than the root, so that the vehicle is kept apart
// from the floor.
Builder emptyStage(Studio& studio) {
    const Builder root = studio.NewScene();
    studio.AddFloor();
    return root.Child("Vehicle");
}

// A motorcycle needs a case of its own here; a skin that is not listed gets the stance of a car
// driver.
Clips::Stance stanceOn(CarSkinId id) {
    switch (id) {
    case CarSkinId::MotorcycleBigCruiser:
        return Clips::Stance::BigCruiser;
    case CarSkinId::MotorcycleCruiser:
        return Clips::Stance::Cruiser;
    case CarSkinId::MotorcycleNakedWhite:
        return Clips::Stance::NakedBike;
    default:
        return Clips::Stance::Car;
    }
}

void stageWithDriver(Studio& studio, CarSkinId id, CustomerSkinId who) {
    constexpr float HipHeight = 0.5f;
    const Builder vehicle = emptyStage(studio);
    // Has to come before the driver, whose place is read from the CarSkinRoot found on the built
    // vehicle.
    BuildVehicle(vehicle, id);

    // The person is placed by the feet but the seat marks the hips, so the figure is lowered by
    // the hip height: a seat at y = 0.9 puts the feet at 0.4.
    const Builder driver = vehicle.Child("Driver").At(vehicle->Get<CarSkinRoot>()->SeatPoint() - Axis::Up * HipHeight);
    People::AddPerson(driver, People::Cast::Customer(who), People::DetailLevel::CloseUp,
                      Clips::Perform(Clips::Gesture::Idle, stanceOn(id)));
}

void stageWithDriver(Studio& studio, CarSkinId id) {
    const auto customers = EnumValues<CustomerSkinId>();
    // Picks the driver from the skin's number, so a skin has the same driver on each sheet. Steps
    // of 5 keep neighbours in the list from getting neighbouring customers: with 12 customers,
    // skin 3 would get 15 % 12 = 3 and skin 4 would get 20 % 12 = 8.
    stageWithDriver(studio, id, customers[static_cast<std::size_t>(id) * 5 % customers.size()]);
}

/// Every customer under one of the lowest roofs, to show that no hat comes through.
Bitmap headroom(Studio& studio) {
    constexpr std::array LowCars{CarSkinId::MuscleRed, CarSkinId::PoliceWhite, CarSkinId::SmallBlue};
    std::vector<Bitmap> pictures;
    for (const CustomerSkinId who : EnumValues<CustomerSkinId>()) {
        // The number of pictures taken so far serves as the index, so the three cars take turns.
        const CarSkinId id = LowCars[pictures.size() % LowCars.size()];
        stageWithDriver(studio, id, who);
        // The feet are 0.5 below the seat, so 0.7 above it is 1.2 above the feet, at the height of
        // the face.
        const Vec3 face = LookOf(id).Recipe().Seat + Axis::Up * 0.7f;
        pictures.push_back(studio.Shoot({.Target = face, .Pitch = 14, .Yaw = 105, .Distance = 3.2f}, {260, 260}));
    }
    return Studio::Tile(pictures, 7);
}

Orbit wholeOf(CarSkinId id, float yaw) {
    return {.Target = {0, 0.95f, 0},
            .Pitch = 17,
            .Yaw = yaw,
            .Distance = IsMotorcycleSkin(id) ? 8.6f : 12.0f,
            .FieldOfView = 18};
}

Bitmap everyVehicle(Studio& studio) {
    const Vec2i cell(360, 270);
    std::vector<Bitmap> pictures;
    for (const CarSkinId id : EnumValues<CarSkinId>()) {
        // None is a value of the enum but not a vehicle.
        if (id != CarSkinId::None) {
            stageWithDriver(studio, id);
            pictures.push_back(studio.Shoot(wholeOf(id, FromFrontLeft), cell));
        }
    }
    // The tanker is not one of the skins, so it is added by hand, with no driver and from further
    // away.
    BuildTanker(emptyStage(studio));
    pictures.push_back(
        studio.Shoot({.Target = {0, 1.3f, 0}, .Yaw = FromFrontLeft, .Distance = 18, .FieldOfView = 18}, cell));
    return Studio::Tile(pictures, 6);
}

Bitmap everyShape(Studio& studio, float yaw, bool distant) {
    std::vector<Bitmap> pictures;
    for (const CarSkinId id : OneOfEachShape) {
        // Distant vehicles are built without a driver and shot in smaller cells.
        if (distant) {
            BuildDistantVehicle(emptyStage(studio), id);
        } else {
            stageWithDriver(studio, id);
        }
        pictures.push_back(studio.Shoot(wholeOf(id, yaw), distant ? Vec2i(280, 210) : Vec2i(500, 380)));
    }
    return Studio::Tile(pictures, 4);
}

Bitmap closeUps(Studio& studio) {
    std::vector<Bitmap> pictures;
    // Photographs whatever is on the stage at that moment, so each shot must follow the staging it
    // belongs to. The eight shots below make two rows of four.
    const auto shoot = [&](Vec3 target, float pitch, float yaw, float distance) {
        pictures.push_back(studio.Shoot(
            {.Target = target, .Pitch = pitch, .Yaw = yaw, .Distance = distance, .FieldOfView = 46}, {500, 560}));
    };
    stageWithDriver(studio, CarSkinId::SmallRed);
    shoot({-0.5f, 1.05f, 0.2f}, 12, 115, 3.4f);
    shoot({-0.9f, 0.7f, -0.7f}, 10, 80, 1.5f);
    stageWithDriver(studio, CarSkinId::DirtySedanBlack);
    shoot({0, 1.1f, 0.7f}, 18, 170, 3.4f);
    stageWithDriver(studio, CarSkinId::MotorcycleCruiser);
    shoot({0, 0.95f, 0.2f}, 65, 180, 0.83f);

    const CarLook truck = LookOf(CarSkinId::RepairCar);
    const Builder opened = emptyStage(studio);
    // The car is built without its hood, and the hood is hung separately at the hinge, so that
    // turning it by 60 degrees opens it.
    BuildCar(opened, truck, {.Hood = false});
    opened.Child("Hood").At(truck.Recipe().HoodHinge()).Turned({-60, 0, 0}).Shows(CarHoodMesh(truck));
    shoot({0, 1.1f, 1.3f}, 30, 165, 3);
    BuildCar(emptyStage(studio), LookOf(CarSkinId::MuscleRed), {.MissingWheel = 0});
    shoot({-0.6f, 0.6f, 1.4f}, 12, 125, 2.8f);
    shoot({-0.3f, 0.95f, 0}, 20, 55, 1.4f);
    BuildTanker(emptyStage(studio));
    shoot({0, 1.3f, 1}, 18, 140, 8.5f);
    return Studio::Tile(pictures, 4);
}

} // namespace

void DrawVehicles(Studio& studio) {
    studio.Save("vehicles", everyVehicle(studio));
    studio.Save("vehicles_front", everyShape(studio, FromFrontLeft, false));
    studio.Save("vehicles_rear", everyShape(studio, FromRearRight, false));
    // The opposite yaw to that of the front sheet, so the distant forms are seen from the other
    // side.
    studio.Save("vehicles_distant", everyShape(studio, -FromFrontLeft, true));
    studio.Save("vehicles_drivers", headroom(studio));
    studio.Save("vehicles_close", closeUps(studio));
}

} // namespace Pellbrook::Gallery
