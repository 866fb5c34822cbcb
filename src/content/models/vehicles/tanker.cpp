/*
 * Models the fuel tanker from fixed measures and sets it up as child objects. `chassis`, `cab` and
 * `tank` are joined into one body mesh, while the brake lamps and wheels stay separate so that
 * they can be shown or turned by themselves. `ReadyTanker` and `BuildTanker` request these meshes
 * from the cache under the same keys, so a key has to change in both. Lengths run along Z with the
 * nose at 3.3, and heights start at the ground.
 */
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
// Puts the barrel's middle at 1.9 and its lowest point at 1.04, 2 cm above the deck. The widening
// acts only across the truck, where it gives a half width of about 1.05, inside the truck's 1.1.
constexpr float TankY = DeckHeight + TankRadius + 0.02f;
constexpr Finish Window{.Tint = Palette::DistantGlass, .Gloss = 0.7f, .SelfLight = 0.15f, .Shade = 0.65f};

/// A sealed window with a glint, facing +Z.
Model window(Vec2 size) {
    // Keeps the glint 1 cm inside the pane at top and bottom. Frame, pane and glint are 0.04,
    // 0.055 and 0.06 deep, so each shows in front of the last.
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

constexpr float CabDepth = 1.75f;
constexpr float CabZ = Nose - CabDepth / 2;
constexpr float CabSide = Width / 2 - 0.06f;

Model cabShell() {
    constexpr float Arch = WheelRadius + 0.07f;
    constexpr float Waist = 1.3f;
    const Vec2 hub(Axles[0], WheelRadius);
    // The side view is drawn with length as x and height as y, then extruded across the cab and
    // turned so that x becomes z. Its lower edge runs from 1.55 to 3.3, and the arch round the hub
    // at 2.15 cuts out 1.6 to 2.7. The arch tops out at 1.03, below the waist at 1.3.
    const Outline flank = Joined({{{Nose - CabDepth, WheelRadius}},
                                  Arc(hub, Arch, 180, 0, 10),
                                  {{Nose, WheelRadius}, {Nose, Waist}, {Nose - CabDepth, Waist}}});
    Model model;
    // The retouch reads z as the length, as it is after the turn. At the nose it narrows the cab
    // by 6%, from 1.04 to about 0.98 on each side, and halfway there, at 3.05, by 3%.
    model.Add(Extrusion(flank, 2 * CabSide, 0.02f))
        .Turned({0, -90, 0})
        .Painted(Finishes::Paint(Palette::Red))
        .Retouched([](Vertex& vertex) {
            // Draws the front corners in, to meet the round ones above.
            vertex.Position.x *= 1 - 0.06f * InverseLerp(Nose - 0.5f, Nose, vertex.Position.z);
        });
    model.Add(Tube(Upright(Arc(hub, Arch + 0.02f, 180, 0, 12)), 0.06f))
        .Turned({0, -90, 0})
        .At({CabSide, 0, 0})
        .MirroredX()
        .Painted(Finishes::Plastic);
    // The upper cab spans heights 1.25 to 2.45, so it dips 5 cm into the lower shell. The yellow
    // band further down covers that seam and stands out 3 cm.
    model.Add(RoundedBox({2 * CabSide, 1.2f, CabDepth}, 0.04f, 0.18f))
        .At({0, Waist + 0.55f, CabZ})
        .Painted(Finishes::Paint(Palette::Red, 0.05f));
    model.Add(Superellipsoid({CabSide + 0.05f, 0.24f, CabDepth / 2 + 0.07f}, 5))
        .At({0, 2.5f, CabZ + 0.02f})
        .Painted(Finishes::Paint(Palette::Cream, 0.1f));
    model.Add(RoundedBox({2 * CabSide + 0.06f, 0.14f, CabDepth + 0.06f}, 0.04f, 0.12f))
        .At({0, Waist, CabZ})
        .Painted(Finishes::Paint(Palette::Yellow, 0.1f));
    return model;
}

Model cab() {
    // Collects the parts that come in pairs, all on +X, so that one mirror call serves them
    // together. Parts on the centre line go straight into the model, or they would be doubled.
    Model side;
    side.Add(window({0.95f, 0.66f})).Turned({0, 90, 0}).At({CabSide, 1.88f, CabZ + 0.12f});
    side.Add(Capsule(0.025f, 0.22f))
        .Turned({90, 0, 0})
        .At({CabSide + 0.02f, 1.45f, CabZ - 0.25f})
        .Painted(Finishes::Chrome);
    side.Add(RoundedBox({0.18f, 0.36f, 0.1f}, 0.045f))
        .At({CabSide + 0.18f, 1.85f, Nose - 0.2f})
        .Painted(Finishes::Plastic);
    side.Add(Box({0.2f, 0.04f, 0.04f})).At({CabSide + 0.04f, 1.75f, Nose - 0.2f}).Painted(Finishes::Plastic);
    side.Add(RoundLamp(0.17f)).At({0.76f, 0.94f, Nose + 0.01f});
    side.Add(Ellipsoid({0.11f, 0.14f, 0.11f})).At({0.6f, 2.72f, CabZ + 0.35f}).Painted(Finishes::Indicator);
    // The pipe stands at z 1.42, in the gap between the cab's back at 1.55 and the tank.
    side.Add(Tube(Spline({{0.85f, 1.0f, 1.42f}, {0.85f, 2.2f, 1.42f}, {0.85f, 2.65f, 1.41f}, {0.85f, 2.8f, 1.3f}}, 3),
                  0.065f))
        .Painted(Finishes::Chrome);

    Model model = cabShell();
    model.Add(std::move(side)).MirroredX();
    model.Add(window({1.62f, 0.7f})).At({0, 1.86f, Nose});
    model.Add(Grille({1.02f, 0.44f}, 4)).At({0, 0.94f, Nose});
    model.Add(RoundedBox({Width, 0.26f, 0.42f}, 0.11f)).At({0, 0.52f, Nose - 0.08f}).Painted(Finishes::Chrome);
    // The bumper's front lies at `Nose` + 0.13, so the plate sits 5 mm ahead of it.
    model.Add(NumberPlate(Palette::WallLemon)).At({0, 0.52f, Nose + 0.135f});
    return model;
}

/// The station's amber drop on a red disc, facing +Z.
Model emblem() {
    Model model;
    // The disc reaches 0.2 back because the barrel curves away behind it. At the disc's upper
    // edge, 0.45 above the middle, the barrel is about 0.155 further in than at its widest, and a
    // thin disc would float there.
    model.Add(Extrusion(Circle(0.45f, 28), 0.24f, 0.025f)).At({0, 0, -0.08f}).Painted(Finishes::Livery(Palette::Red));
    model.Add(Extrusion(Drop(0.2f), 0.12f, 0.02f)).At({0, -0.07f, 0}).Painted(Finishes::Livery(Palette::Amber));
    return model;
}

Model tank() {
    constexpr float Half = TankLength / 2;
    constexpr float Dome = 0.34f;
    Model barrel;
    // The barrel is turned upright round Y: points on the axis close the ends, and two arcs round
    // the shoulders. It is widened along X before it is laid along Z, so its cross-section becomes
    // an oval.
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
    // Moved to -X to clear the ladder: the scaled disc ends at x 0.16 and the ladder begins at
    // about 0.3.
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
    // The outline runs over the top and back along the underside, 8 cm lower, to make a thin
    // guard. Centred between the rear axles at z -1.7, it passes 6 cm above the wheels, whose tops
    // are at 0.96.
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
    // The ladder comes without a finish and is painted here. Its upper end bends towards +Z, over
    // the tank.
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
    // The key holds the side, since the two meshes differ: a scale of -1.2 mirrors the wheel for
    // the left, and both are 20% wider than a car's. All six wheels share these two.
    return CachedMesh(fmt::format("Tanker/Wheel/{}", side), [side] {
        Model model;
        model.Add(CarWheel(WheelStyle::Steel, WheelRadius)).Scaled({side * 1.2f, 1, 1});
        return model.Build(0.8f);
    });
}

} // namespace

void ReadyTanker() {
    CachedMesh("Tanker/Body", body);
    CachedMesh("Tanker/BrakeLamps", brakeLamps);
    for (const float side : {-1.0f, 1.0f}) {
        wheelMesh(side);
    }
}

TankerObjects BuildTanker(Builder root) {
    TankerObjects objects;
    objects.Body = root.Child("Body").Shows(CachedMesh("Tanker/Body", body));
    objects.BrakeLamps = root.Child("BrakeLamps").Shows(CachedMesh("Tanker/BrakeLamps", brakeLamps));
    for (std::size_t index = 0; index < objects.Wheels.size(); ++index) {
        // Even numbers are left and each pair shares an axle. Index 3 gives side 1 and `Axles[1]`,
        // so that wheel stands at x 0.97, z -1.15.
        const float side = index % 2 == 0 ? -1.0f : 1.0f;
        objects.Wheels[index] =
            root.Child("Wheel").At({side * HalfTrack, WheelRadius, Axles[index / 2]}).Shows(wheelMesh(side));
    }
    AddContactShadow(root, {Width, Length});
    return objects;
}

} // namespace Pellbrook::Content::Vehicles
