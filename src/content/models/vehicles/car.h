#pragma once

#include "content/models/vehicles/car_look.h"
#include "engine/mesh/mesh.h"

#include <array>

namespace Pellbrook::Content::Vehicles {

/// What a level leaves off a car in order to supply its own.
struct CarOptions {
    bool Hood = true; ///< Without it the engine bay is open; `CarHoodMesh` gives the hood apart.
    bool Engine = true;
    bool Windshield = true;
    bool DriverWindowOpen = true;
    bool Mud = true;           ///< The splashes on a dirty look; `CarMudMesh` gives them apart.
    int MissingWheel = -1;     ///< An index of `CarRecipe::WheelCenter`. A brake disc shows there.
    bool RollingWheels = true; ///< Off for a level that turns the wheels itself.
    bool Colliders = true;
};

/// The objects of a built car. All are direct children of its root.
struct CarObjects {
    ObjectRef Body;
    ObjectRef Glass;
    std::array<ObjectRef, CarWheelCount> Wheels; ///< They roll about their own +X. A missing one is empty.
    ObjectRef Seat;
    ObjectRef Filler;
};

/// Describes a close-up car on `root`, with its `CarSkinRoot`.
CarObjects BuildCar(Builder root, const CarLook& look, const CarOptions& options = {});

/// Models what `BuildCar` shows, far versions included. It touches no scene, and may run on a worker thread.
void ReadyCar(const CarLook& look, const CarOptions& options = {});

/// All that is opaque but the wheels.
MeshPtr CarBodyMesh(const CarLook& look, const CarOptions& options = {});

/// Centred on the hub. `side` is the sign of x that its outer face looks to.
MeshPtr CarWheelMesh(const CarLook& look, float side, bool withNuts = true);

/// With `CarRecipe::HoodHinge` as its origin.
MeshPtr CarHoodMesh(const CarLook& look);

MeshPtr CarMudMesh(CarBody body);

/// The whole car in one opaque mesh with nothing inside, for traffic and car parks.
MeshPtr DistantCarMesh(const CarLook& look);

} // namespace Pellbrook::Content::Vehicles
