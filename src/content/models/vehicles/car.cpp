/*
 * Assembles whole cars and their meshes. exterior gathers the painted parts and dusts them
 * together if the look is dirty; the mesh functions add what each use needs and build the result
 * under a cache key. BuildCar then hangs body, glass, wheels and shadow under a root object, with
 * colliders if asked for. ReadyCar requests the same meshes ahead of time, so the two functions
 * must be changed together.
 */
#include "content/models/vehicles/car.h"

#include "content/models/vehicles/body_shell.h"
#include "content/models/vehicles/body_surface.h"
#include "content/models/vehicles/cabin.h"
#include "content/models/vehicles/car_ends.h"
#include "content/models/vehicles/car_sides.h"
#include "content/models/vehicles/finishes.h"
#include "content/models/vehicles/interior.h"
#include "content/models/vehicles/mud.h"
#include "content/models/vehicles/service_liveries.h"
#include "content/models/vehicles/signatures.h"
#include "content/models/vehicles/vehicle_rig.h"
#include "content/models/vehicles/wheel.h"
#include "core/actors/tire_auto_rotator.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"

namespace Pellbrook::Content::Vehicles {
namespace {

// Decals and several cabin shapes switch to fewer points below 0.75, so the body gets their fine
// versions and the distant car and the colliders the coarse ones.
constexpr float DistantDetail = 0.38f;
constexpr float BodyDetail = 0.85f;
constexpr float InteriorDetail = 0.6f;
constexpr float ColliderDetail = 0.5f;

void addWeathered(Model& model, Model part, const CarLook& look) {
    Piece& piece = model.Add(std::move(part));
    if (look.Dirty) {
        piece.Retouched(AddDust);
    }
}

Model exterior(const CarLook& look, const CarOptions& options) {
    const CarRecipe& car = look.Recipe();
    // Kept as one part so that a single pass dusts the whole of it; the seals and the underbody
    // are added outside it and stay without dust.
    Model paintwork;
    paintwork.Add(HalfBody(car, options.Hood)).MirroredX().Painted(Finishes::Paint(look.Paint));
    paintwork.Add(ArchFlares(look));
    paintwork.Add(CabinShell(look));
    paintwork.Add(CarEnds(look));
    paintwork.Add(CarSides(look));
    paintwork.Add(CarSignature(look));
    if (options.Hood) {
        paintwork.Add(HoodSignature(look));
    }

    Model model;
    addWeathered(model, std::move(paintwork), look);
    model.Add(WindowSeals(car));
    model.Add(Underbody(car));
    if (look.Dirty && options.Mud) {
        model.Add(MudSplashes(car));
    }
    return model;
}

Model wheel(const CarLook& look, float side, bool withNuts) {
    const CarRecipe& car = look.Recipe();
    Model model;
    // `side` must be 1 or -1: it mirrors the wheel, and 0 would flatten it.
    Piece& piece = model.Add(CarWheel(car.Wheels, car.WheelRadius, withNuts)).Scaled({side, 1, 1});
    if (look.Dirty) {
        piece.Retouched([](Vertex& vertex) { vertex.Tint = Lerp(vertex.Tint, Palette::Mud, 0.38f); });
    }
    return model;
}

/// What shows where a wheel is off, with its outer face towards +X.
Model brake() {
    Model lying;
    lying.Add(Cylinder(0.22f, 0.04f, 0.01f)).At({0, -0.04f, 0}).Painted(Palette::Steel).Glossy().Glowing(0.2f);
    lying.Add(Cylinder(0.12f, 0.16f, 0.02f)).At({0, -0.02f, 0}).Painted(Finishes::Chrome);
    lying.Add(Cylinder(0.011f, 0.08f)).At({-NutCircleRadius, 0.09f, 0}).Around(5).Painted(Palette::Slate);
    lying.Add(RoundedBox({0.2f, 0.1f, 0.1f}, 0.035f)).At({0, -0.04f, 0.2f}).Painted(Finishes::Paint(Palette::Red));
    Model model;
    model.Add(std::move(lying)).Turned({0, 0, -90});
    return model;
}

MeshPtr glassMesh(const CarLook& look, const CarOptions& options) {
    // The paint isn't in the key because the glass doesn't depend on it, so cars of different
    // colors share a mesh. Whatever alters the glass has to be in the key, or the mesh of another
    // car comes back.
    const std::string key = fmt::format("Car/Glass/{}/{}/{}/{}", EnumName(look.Body), look.Dirty, options.Windshield,
                                        options.DriverWindowOpen);
    return CachedMesh(key, [&] { return ClearWindows(look, options.Windshield, options.DriverWindowOpen).Build(); });
}

/// Its lower half, and its cabin.
std::pair<MeshPtr, MeshPtr> colliderMeshes(CarBody body) {
    const CarRecipe& car = RecipeOf(body);
    MeshPtr lower = CachedMesh(fmt::format("Car/BodyCollider/{}", EnumName(body)), [&] {
        Model model;
        // Takes the body with its hood, whatever the car shows, so one collider serves each body
        // and the engine bay is covered.
        model.Add(HalfBody(car, true)).MirroredX();
        return model.Build(ColliderDetail);
    });
    MeshPtr upper = CachedMesh(fmt::format("Car/CabinCollider/{}", EnumName(body)), [&] {
        Model model = CabinShell({.Body = body});
        model.Add(OpaqueWindows(car));
        return model.Build(ColliderDetail);
    });
    return {std::move(lower), std::move(upper)};
}

void addColliders(Builder root, CarBody body) {
    const auto [lower, upper] = colliderMeshes(body);
    root.Child("BodyCollider").Add<MeshCollider>({._mesh = lower});
    root.Child("CabinCollider").Add<MeshCollider>({._mesh = upper});
    if (body == CarBody::Ambulance) {
        root.Child("BoxCollider")
            .Add<BoxCollider>({._center = AmbulanceBox().Center(), ._size = AmbulanceBox().Size()});
    }
}

} // namespace

MeshPtr CarBodyMesh(const CarLook& look, const CarOptions& options) {
    // The missing wheel is part of the key because its brake is built into this mesh. The
    // windshield and the driver's window are left to glassMesh and its key.
    const std::string key = fmt::format("Car/Body/{}/{}/{}/{}/{}", look.Key(), options.Hood, options.Engine,
                                        options.Mud, options.MissingWheel);
    return CachedMesh(key, [&] {
        const CarRecipe& car = look.Recipe();
        Model model = exterior(look, options);
        // Built first at its own lower detail, so that BodyDetail doesn't apply to it.
        model.Add(CarInterior(look).Build(InteriorDetail));
        if (!options.Hood) {
            model.Add(EngineBay(car, options.Engine));
        }
        if (options.MissingWheel >= 0) {
            const Vec3 hub = car.WheelCenter(options.MissingWheel);
            model.Add(brake()).Scaled({glm::sign(hub.x), 1, 1}).At(hub);
        }
        return model.Build(BodyDetail);
    });
}

MeshPtr CarWheelMesh(const CarLook& look, float side, bool withNuts) {
    // The side is in the key because the mirrored wheel is a mesh of its own; the paint isn't, as
    // wheels don't use it.
    return CachedMesh(fmt::format("Car/Wheel/{}/{}/{}/{}", EnumName(look.Body), look.Dirty, side, withNuts),
                      [&] { return wheel(look, side, withNuts).Build(); });
}

MeshPtr CarHoodMesh(const CarLook& look) {
    return CachedMesh("Car/Hood/" + look.Key(), [&] {
        const CarRecipe& car = look.Recipe();
        Model shut = HoodSignature(look);
        // Both faces are needed, as an open hood shows its underside.
        shut.Add(TwoSided(HalfHood(car))).MirroredX().Painted(Finishes::Paint(look.Paint, 0.06f));
        // Sunk a little under the skin, the hoop gives the thin sheet an edge with some body.
        shut.Add(Hoop(BodySurface(car).Trace(Face::Top, HoodOutline(car), -0.01f), 0.016f))
            .Painted(Finishes::Paint(look.Paint, 0.06f));
        Model weathered;
        addWeathered(weathered, std::move(shut), look);
        Model model;
        // Moves the hinge to the origin, so that turning the object opens the hood. It comes after
        // the dust, which is laid where the hood lies when shut. Whoever shows the mesh has to
        // place it at HoodHinge.
        model.Add(std::move(weathered)).At(-car.HoodHinge());
        return model.Build();
    });
}

MeshPtr CarMudMesh(CarBody body) {
    return CachedMesh(fmt::format("Car/Mud/{}", EnumName(body)), [&] { return MudSplashes(RecipeOf(body)).Build(); });
}

MeshPtr DistantCarMesh(const CarLook& look) {
    return CachedMesh("Car/Distant/" + look.Key(), [&] {
        const CarRecipe& car = look.Recipe();
        Model model = exterior(look, {});
        // Solid panes make up for the interior, which this mesh leaves out.
        model.Add(OpaqueWindows(car));
        for (int index = 0; index < CarWheelCount; ++index) {
            const Vec3 hub = car.WheelCenter(index);
            model.Add(wheel(look, glm::sign(hub.x), false)).At(hub);
        }
        return model.Build(DistantDetail);
    });
}

void ReadyCar(const CarLook& look, const CarOptions& options) {
    const CarRecipe& car = look.Recipe();
    // The results are dropped: the calls are made to fill the cache. They have to match what
    // BuildCar asks for, or BuildCar would find nothing under its keys and build the mesh itself.
    FarVersionOf(CarBodyMesh(look, options), FarPart.Detail);
    glassMesh(look, options);
    for (int index = 0; index < CarWheelCount; ++index) {
        if (index != options.MissingWheel) {
            FarVersionOf(CarWheelMesh(look, glm::sign(car.WheelCenter(index).x)), FarPart.Detail);
        }
    }
    ContactShadowMesh({car.Width, car.Length});
    if (options.Colliders) {
        colliderMeshes(look.Body);
    }
}

CarObjects BuildCar(Builder root, const CarLook& look, const CarOptions& options) {
    constexpr float MessageAboveRoof = 0.45f;
    const CarRecipe& car = look.Recipe();
    CarObjects objects;
    objects.Body = root.Child("Body").Shows(CarBodyMesh(look, options)).ShowsFar(FarPart);
    objects.Glass = root.Child("Glass").Shows(glassMesh(look, options), Materials::Transparent());
    for (int index = 0; index < CarWheelCount; ++index) {
        // A negative number matches no index. The place of a missing wheel in `objects.Wheels`
        // keeps its default value.
        if (index == options.MissingWheel) {
            continue;
        }
        const Vec3 hub = car.WheelCenter(index);
        const Builder wheel = root.Child("Wheel").At(hub).Shows(CarWheelMesh(look, glm::sign(hub.x))).ShowsFar(FarPart);
        const TireAutoRotatorFields rolling{._tire = wheel, ._radius = car.WheelRadius};
        // Front wheels have a positive z; they and the rear ones roll by different components.
        if (options.RollingWheels && hub.z > 0) {
            wheel.Add<TireAutoRotator>(rolling);
        } else if (options.RollingWheels) {
            wheel.Add<TireAutoRotatorForMotorcycle>(rolling);
        }
        objects.Wheels[index] = wheel;
    }
    AddContactShadow(root, {car.Width, car.Length});
    if (options.Colliders) {
        addColliders(root, look.Body);
    }
    const VehicleMarks marks =
        AddSkinRoot(root, FillerPoint(car), car.Seat, {0, car.RoofTop() + MessageAboveRoof, car.Seat.z});
    objects.Seat = marks.Seat;
    objects.Filler = marks.Filler;
    return objects;
}

} // namespace Pellbrook::Content::Vehicles
