/*
 * Holds the measurements of three motorcycles and turns them into meshes and scene objects. Each
 * `MotorcycleKind` selects a recipe, the recipe drives the models, and the meshes are requested by
 * a name made of kind and part. `BuildMotorcycle` and `ReadyMotorcycle` both go through
 * `motorcycleMeshes`, so what is readied is what is later shown. The distant version instead joins
 * frame and wheels into one mesh.
 */
#include "content/models/vehicles/motorcycle.h"

#include "content/models/vehicles/finishes.h"
#include "content/models/vehicles/motorcycle_frame.h"
#include "content/models/vehicles/vehicle_rig.h"
#include "content/models/vehicles/wheel.h"
#include "core/actors/tire_auto_rotator.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace Pellbrook::Content::Vehicles {
namespace {

// The grips come out at (0.3, 1.16, 0.02) and the pegs at (0.27, 0.46, 0.06): hands high and
// close, feet ahead of the hips.
const MotorcycleRecipe BigCruiser{
    .Seat = {0, 0.76f, -0.28f},
    .GripFromSeat = {0.3f, 0.4f, 0.3f},
    .PegFromSeat = {0.27f, -0.3f, 0.34f},
    .Tank = {0, 0.79f, 0.24f},
    .TankRadii = {0.23f, 0.16f, 0.32f},
    .SteeringHead = {0, 1.0f, 0.6f},
    .FrontAxle = 0.98f,
    .RearAxle = -0.75f,
    .WheelRadius = 0.35f,
    .TyreWidth = 0.25f,
    .Spokes = 10,
    .Paint = Color::Hex(0xC7304A),
    .Accent = Palette::Gold,
    .Rims = Palette::Chrome,
};

const MotorcycleRecipe Cruiser{
    .Seat = {0, 0.82f, -0.28f},
    .GripFromSeat = {0.3f, 0.26f, 0.38f},
    .PegFromSeat = {0.26f, -0.4f, 0.22f},
    .Tank = {0, 0.8f, 0.2f},
    .TankRadii = {0.2f, 0.15f, 0.29f},
    .SteeringHead = {0, 0.99f, 0.52f},
    .FrontAxle = 0.86f,
    .RearAxle = -0.68f,
    .WheelRadius = 0.34f,
    .TyreWidth = 0.19f,
    .Spokes = 12,
    .Paint = Palette::Teal,
    .Accent = Palette::Cream,
    .Rims = Palette::Chrome,
};

// The grips are 0.5 ahead of the hips and the pegs straight below them, so the rider leans
// forward.
const MotorcycleRecipe Naked{
    .Seat = {0, 0.88f, -0.27f},
    .GripFromSeat = {0.27f, 0.18f, 0.5f},
    .PegFromSeat = {0.25f, -0.4f, 0},
    .Tank = {0, 0.82f, 0.15f},
    .TankRadii = {0.2f, 0.17f, 0.28f},
    .SteeringHead = {0, 0.99f, 0.47f},
    .FrontAxle = 0.74f,
    .RearAxle = -0.68f,
    .WheelRadius = 0.33f,
    .TyreWidth = 0.21f,
    .Spokes = 5,
    .Paint = Palette::VehicleWhite,
    .Accent = Palette::Red,
    .Rims = Palette::Red,
};

Model wheelOf(const MotorcycleRecipe& bike) {
    return MotorcycleWheel(bike.WheelRadius, bike.TyreWidth, bike.Spokes, bike.Rims);
}

template <class Describe>
MeshPtr partMesh(MotorcycleKind kind, std::string_view part, Describe describe, float detail = 1) {
    // The name does not include `detail`, so one part name must keep to one detail. The lambda
    // refers to this call's arguments and is valid only until the call returns.
    return CachedMesh(fmt::format("Motorcycle/{}/{}", EnumName(kind), part), [&] { return describe().Build(detail); });
}

float lengthOf(const MotorcycleRecipe& bike) {
    // From the back of the rear tyre to the front of the front one: for the big cruiser 0.98 +
    // 0.75 + 0.7 = 2.43.
    return bike.FrontAxle - bike.RearAxle + 2 * bike.WheelRadius;
}

/// What a close-up motorcycle shows, modelled once for showing and for readying.
struct MotorcycleMeshes {
    MeshPtr Frame;
    MeshPtr Wheel;
    MeshPtr Shadow;
    MeshPtr TankCollider;
};

MotorcycleMeshes motorcycleMeshes(MotorcycleKind kind) {
    const MotorcycleRecipe& bike = RecipeOf(kind);
    // The tank is moved to its place within the mesh, so the collider's object can stay at the
    // root's origin.
    const auto tank = [&] {
        Model model;
        model.Add(MotorcycleTank(bike)).At(bike.Tank);
        return model;
    };
    return {
        .Frame = partMesh(kind, "Frame", [&] { return MotorcycleFrame(kind); }),
        .Wheel = partMesh(kind, "Wheel", [&] { return wheelOf(bike); }),
        .Shadow = ContactShadowMesh({0.55f, lengthOf(bike) - 0.2f}),
        .TankCollider = partMesh(kind, "TankCollider", tank, 0.6f),
    };
}

} // namespace

const MotorcycleRecipe& RecipeOf(MotorcycleKind kind) {
    // Any kind not named here gets the `Naked` recipe, whereas `MotorcycleFrame` falls back to the
    // touring kit. A new kind needs a case in both.
    return kind == MotorcycleKind::BigCruiser ? BigCruiser : kind == MotorcycleKind::Cruiser ? Cruiser : Naked;
}

void BuildMotorcycle(Builder root, MotorcycleKind kind) {
    constexpr float MessageAboveSeat = 1.5f;
    const MotorcycleRecipe& bike = RecipeOf(kind);
    const MotorcycleMeshes meshes = motorcycleMeshes(kind);
    root.Child("Body").Shows(meshes.Frame).ShowsFar(FarPart);
    // Both wheels share a mesh, but each has its own object and rotator. The mesh, the hub height
    // and the rotator use the same radius, so the tyre meets the ground and its turning can match
    // its size.
    for (const float axle : {bike.FrontAxle, bike.RearAxle}) {
        const Builder wheel = root.Child("Wheel").At(bike.Hub(axle)).Shows(meshes.Wheel).ShowsFar(FarPart);
        wheel.Add<TireAutoRotatorForMotorcycle>({._tire = wheel, ._radius = bike.WheelRadius});
    }
    root.Child("ContactShadow").Shows(meshes.Shadow, Materials::ContactShadow());
    root.Child("TankCollider").Add<MeshCollider>({._mesh = meshes.TankCollider});
    // The box spans both tyres: for the big cruiser z runs from -1.1 to 1.33. It ends at a height
    // of 0.75, and the tank rises above it.
    root.Child("BodyCollider")
        .Add<BoxCollider>(
            {._center = {0, 0.4f, (bike.FrontAxle + bike.RearAxle) / 2}, ._size = {0.5f, 0.7f, lengthOf(bike)}});
    AddSkinRoot(root, bike.Filler(), bike.Seat, bike.Seat + Axis::Up * MessageAboveSeat);
}

void ReadyMotorcycle(MotorcycleKind kind) {
    const MotorcycleMeshes meshes = motorcycleMeshes(kind);
    // Frame and wheel are the parts shown with `FarPart`, so the detail here must stay the one
    // used there. The shadow and tank collider need no far version.
    FarVersionOf(meshes.Frame, FarPart.Detail);
    FarVersionOf(meshes.Wheel, FarPart.Detail);
}

MeshPtr DistantMotorcycleMesh(MotorcycleKind kind) {
    const MotorcycleRecipe& bike = RecipeOf(kind);
    const auto whole = [&] {
        Model model = MotorcycleFrame(kind);
        // The first wheel is at the rear axle, and the one copy is a wheelbase further on, exactly
        // at the front axle.
        model.Add(wheelOf(bike)).At(bike.Hub(bike.RearAxle)).Repeated(2, {0, 0, bike.FrontAxle - bike.RearAxle});
        return model;
    };
    return partMesh(kind, "Distant", whole, 0.45f);
}

} // namespace Pellbrook::Content::Vehicles
