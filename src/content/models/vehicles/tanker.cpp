#include "content/models/vehicles/tanker.h"

#include "content/models/vehicles/finishes.h"
#include "content/models/vehicles/fittings.h"
#include "content/models/vehicles/vehicle_rig.h"
#include "content/models/vehicles/wheel.h"

namespace Pellbrook::Content::Vehicles {
namespace {

using namespace Tanker;

constexpr float Nose = Length / 2;
constexpr float DeckHeight = 1.02f;
constexpr float TankRadius = 0.86f;
constexpr float TankWidening = 1.22f;
constexpr float TankLength = 4.5f;
constexpr float TankZ = -0.95f;
constexpr float TankY = DeckHeight + TankRadius + 0.02f;
constexpr Finish Window{.Tint = Palette::DistantGlass, .Gloss = 0.7f, .SelfLight = 0.15f, .Shade = 0.65f};

/// A sealed window with a glint, facing +Z.
Model window(Vec2 size) {
    const float half = size.y / 2 - 0.01f;
    Model model;
    model.Add(Plate(size + 0.07f, 0.16f, 0.04f)).Painted(Finishes::Rubber);
    model.Add(Plate(size, 0.13f, 0.055f)).Painted(Window);
    model.Add(Extrusion({{-0.18f, -half}, {-0.04f, -half}, {0.18f, half}, {0.04f, half}}, 0.06f))
        .At({size.x * 0.12f, 0, 0})
        .Painted(Palette::Lighter(Palette::DistantGlass, 0.5f))
        .Shaded(0.5f);
    return model;
}

Model cab() {
    constexpr float Depth = 1.75f;
    constexpr float Middle = Nose - Depth / 2;
    constexpr float Side = Width / 2 - 0.06f;
    const Outline flank = Joined({{{Nose - Depth, 0.5f}},
                                  Arc({Axles[0], WheelRadius + 0.02f}, 0.55f, 180, 0, 10),
                                  {{Nose, 0.5f}, {Nose, 1.3f}, {Nose - Depth, 1.3f}}});
    Model model;
    model.Add(Extrusion(flank, 2 * Side - 0.02f, 0.02f))
        .Turned({0, -90, 0})
        .At({0, 0, -0.02f})
        .Painted(Finishes::Paint(Palette::Red));
    model.Add(RoundedBox({2 * Side, 1.45f, Depth}, 0.1f, 0.2f))
        .At({0, 1.76f, Middle})
        .Painted(Finishes::Paint(Palette::Red, 0.1f));
    model.Add(RoundedBox({2 * Side + 0.06f, 0.26f, Depth + 0.1f}, 0.12f, 0.26f))
        .At({0, 2.48f, Middle + 0.02f})
        .Painted(Finishes::Paint(Palette::Cream, 0.1f));
    model.Add(RoundedBox({2 * Side + 0.04f, 0.12f, Depth + 0.05f}, 0.02f, 0.12f))
        .At({0, 1.32f, Middle})
        .Painted(Finishes::Livery(Palette::Yellow));
    model.Add(window({1.62f, 0.72f})).At({0, 1.88f, Nose});
    model.Add(window({0.95f, 0.68f})).Turned({0, 90, 0}).At({Side, 1.9f, Middle + 0.12f}).MirroredX();
    model.Add(Capsule(0.025f, 0.22f))
        .Turned({90, 0, 0})
        .At({Side + 0.02f, 1.46f, Middle - 0.25f})
        .MirroredX()
        .Painted(Finishes::Chrome);
    model.Add(RoundedBox({0.18f, 0.36f, 0.1f}, 0.045f))
        .At({Side + 0.18f, 1.85f, Nose - 0.2f})
        .MirroredX()
        .Painted(Finishes::Plastic);
    model.Add(Box({0.2f, 0.04f, 0.04f})).At({Side + 0.04f, 1.75f, Nose - 0.2f}).MirroredX().Painted(Finishes::Plastic);
    model.Add(Grille({1.05f, 0.48f}, 4)).At({0, 0.96f, Nose});
    model.Add(RoundLamp(0.17f)).At({0.78f, 0.94f, Nose}).MirroredX();
    model.Add(RoundedBox({Width, 0.26f, 0.42f}, 0.11f)).At({0, 0.52f, Nose - 0.08f}).Painted(Finishes::Chrome);
    model.Add(NumberPlate(Palette::WallLemon)).At({0, 0.52f, Nose + 0.135f});
    model.Add(Ellipsoid({0.11f, 0.14f, 0.11f}))
        .At({0.6f, 2.62f, Middle + 0.35f})
        .MirroredX()
        .Painted(Finishes::Indicator);
    model
        .Add(Tube(Spline({{0.85f, 1.0f, 1.44f}, {0.85f, 2.2f, 1.44f}, {0.85f, 2.65f, 1.43f}, {0.85f, 2.8f, 1.32f}}, 3),
                  0.065f))
        .MirroredX()
        .Painted(Finishes::Chrome);
    return model;
}

/// The station's amber drop on a red disc, facing +Z.
Model emblem() {
    Model model;
    model.Add(Extrusion(Circle(0.45f, 28), 0.24f, 0.025f)).At({0, 0, -0.08f}).Painted(Finishes::Livery(Palette::Red));
    model.Add(Extrusion(Drop(0.2f), 0.12f, 0.02f)).At({0, -0.07f, 0}).Painted(Finishes::Livery(Palette::Amber));
    return model;
}

Model tank() {
    constexpr float Half = TankLength / 2;
    constexpr float Dome = 0.34f;
    Model barrel;
    barrel
        .Add(Lathe(Joined({{{0, -Half - 0.06f}},
                           Arc({TankRadius - Dome, Dome - Half}, Dome, -80, 0, 5),
                           Arc({TankRadius - Dome, Half - Dome}, Dome, 0, 80, 5),
                           {{0, Half + 0.06f}}})))
        .Painted(Finishes::Paint(Palette::VehicleWhite, 0.35f));
    barrel.Add(Cylinder(TankRadius + 0.015f, 0.3f, 0.015f))
        .At({0, -1.45f, 0})
        .Repeated(2, {0, 2.9f, 0})
        .Painted(Finishes::Paint(Palette::Red));
    barrel.Add(Cylinder(TankRadius + 0.012f, 0.1f))
        .At({0, -1.2f, 0})
        .Repeated(2, {0, 2.4f, 0})
        .Painted(Finishes::Paint(Palette::Yellow));

    Model hatch;
    hatch.Add(Cylinder(0.28f, 0.2f, 0.03f)).Painted(Finishes::Chrome);
    hatch.Add(Torus(0.12f, 0.025f)).At({0, 0.13f, 0}).Painted(Finishes::Paint(Palette::Teal));

    Model model;
    model.Add(std::move(barrel)).Scaled({TankWidening, 1, 1}).Turned({90, 0, 0});
    model.Add(std::move(hatch)).At({0, TankRadius, 0.6f}).MirroredZ();
    model.Add(emblem()).Turned({0, 90, 0}).At({TankRadius * TankWidening, 0, 0}).MirroredX();
    model.Add(emblem()).Scaled(0.8f).Turned({0, 180, 0}).At({-0.2f, 0.05f, -Half - 0.05f});
    return model;
}

Model ladder() {
    Model model;
    model.Add(Tube({{0.15f, 0, 0}, {0.15f, 1.55f, 0}, {0.15f, 1.72f, 0.12f}, {0.15f, 1.7f, 0.5f}}, 0.025f)).MirroredX();
    model.Add(Box({0.3f, 0.035f, 0.035f})).At({0, 0.2f, 0}).Repeated(5, {0, 0.3f, 0});
    return model;
}

Model chassis() {
    const float bogie = (Axles[1] + Axles[2]) / 2;
    const Outline guard = RoundCorners({{-1.2f, 0.5f},
                                        {-1.0f, 1.1f},
                                        {1.0f, 1.1f},
                                        {1.2f, 0.5f},
                                        {1.12f, 0.5f},
                                        {0.94f, 1.02f},
                                        {-0.94f, 1.02f},
                                        {-1.12f, 0.5f}},
                                       0.2f, 3);
    Model model;
    model.Add(RoundedBox({1.5f, 0.6f, Length - 0.3f}, 0.05f)).At({0, 0.75f, 0}).Painted(Finishes::Plastic);
    model.Add(Extrusion(guard, 0.46f, 0.015f))
        .Turned({0, 90, 0})
        .At({HalfTrack - 0.04f, 0, bogie})
        .MirroredX()
        .Painted(Finishes::Paint(Palette::Red));
    model.Add(RoundedBox({0.4f, 0.48f, 0.85f}, 0.06f))
        .At({0.84f, 0.7f, 0.95f})
        .MirroredX()
        .Painted(Finishes::Paint(Palette::Teal));
    model.Add(Torus(0.2f, 0.055f))
        .Turned({0, 0, 90})
        .At({0.82f, 0.72f, 0.05f})
        .Repeated(3, {0.1f, 0, 0})
        .MirroredX()
        .Painted(Finishes::Paint(Palette::Yellow));
    model.Add(RoundedBox({Width - 0.1f, 0.34f, 0.2f}, 0.06f)).At({0, 0.72f, 0.08f - Nose}).Painted(Finishes::Chrome);
    model.Add(NumberPlate(Palette::White)).Turned({0, 180, 0}).At({0, 0.72f, -Nose - 0.02f});
    model.Add(ladder()).At({0.48f, 0.9f, -Nose}).Painted(Finishes::Paint(Palette::Slate));
    return model;
}

Mesh body() {
    Model model;
    model.Add(chassis());
    model.Add(cab());
    model.Add(tank()).At({0, TankY, TankZ});
    return model.Build(0.8f);
}

Mesh brakeLamps() {
    Model model;
    model.Add(Superellipsoid({0.22f, 0.12f, 0.06f}, 3.4f))
        .At({0.74f, 0.72f, -Nose - 0.02f})
        .MirroredX()
        .Painted(Finishes::TailLamp);
    return model.Build();
}

MeshPtr wheelMesh(float side) {
    return CachedMesh(fmt::format("Tanker/Wheel/{}", side), [side] {
        Model model;
        model.Add(CarWheel(WheelStyle::Steel, WheelRadius)).Scaled({side * 1.2f, 1, 1});
        return model.Build(0.8f);
    });
}

} // namespace

TankerObjects BuildTanker(Builder root) {
    TankerObjects objects;
    objects.Body = root.Child("Body").Shows(CachedMesh("Tanker/Body", body));
    objects.BrakeLamps = root.Child("BrakeLamps").Shows(CachedMesh("Tanker/BrakeLamps", brakeLamps));
    for (std::size_t index = 0; index < objects.Wheels.size(); ++index) {
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        objects.Wheels[index] =
            root.Child("Wheel").At({side * HalfTrack, WheelRadius, Axles[index / 2]}).Shows(wheelMesh(side));
    }
    AddContactShadow(root, {Width, Length});
    return objects;
}

} // namespace Pellbrook::Content::Vehicles
