/*
 * Models the props of the repair level in code: a battery, clamps, a booster pack, a wing mat, and
 * the ignition panel with its dial, needle and key. Each public function asks CachedMesh for a
 * mesh by name and passes the code that builds it, so whatever changes the shape or colour must
 * also be part of the name. Pieces that move against each other are meshes of their own, such as
 * the needle and the dial. The battery, the booster and the panel have their fronts towards -Z.
 */
#include "content/levels/repairshop/repair_props.h"

#include "content/models/vehicles/finishes.h"
#include "content/palette.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::RepairProps {
namespace {

using namespace Engine;
namespace Finishes = Vehicles::Finishes;

constexpr Color BatteryCase = Color::Hex(0x3F4D86);
constexpr Color BatteryLid = Palette::Teal;
constexpr Color DialBack = Palette::Ink;
constexpr Color PanelFace = Color::Hex(0x4F5B94);

/// The gauge's bands, as needle angles: the needle at angle a points along (sin a, cos a) of the panel.
struct Band {
    // Angles run on past 360 instead of wrapping, so From is below To in each band and a plain
    // Lerp works on either side of the top of the dial.
    float From;
    float To;
    Color Tint;
};
constexpr float BandInner = 0.055f;
constexpr float BandOuter = 0.088f;
// The bands share their edges, from 180, straight down, through 270, 360 and 450 to 510, a sweep
// of 330 degrees. When one edge moves, its neighbour has to follow or a gap or an overlap appears.
constexpr Band WhiteBand{180, 270, Palette::Cream};
constexpr Band YellowBand{270, 360, Palette::Yellow};
constexpr Band GreenBand{360, 450, Palette::Green};
constexpr Band RedBand{450, 510, Palette::Red};

// Zero points up and angles grow towards +X: at radius 0.088, 270 gives (-0.088, 0) and 450 gives
// (0.088, 0).
Vec2 onDial(float needleAngle, float radius) {
    const float radians = glm::radians(needleAngle);
    return Vec2(std::sin(radians), std::cos(radians)) * radius;
}

// Runs along the outer edge from `from` to `to`, then back along the inner edge, which gives one
// closed loop of 22 points. If the second pass were not reversed, the outline would cross itself.
Outline sector(float from, float to, float inner, float outer) {
    constexpr int Segments = 10;
    Outline outline;
    for (int i = 0; i <= Segments; ++i) {
        outline.push_back(onDial(Lerp(from, to, static_cast<float>(i) / Segments), outer));
    }
    for (int i = Segments; i >= 0; --i) {
        outline.push_back(onDial(Lerp(from, to, static_cast<float>(i) / Segments), inner));
    }
    return outline;
}

Model band(const Band& band) {
    Model model;
    model.Add(Extrusion(sector(band.From, band.To, BandInner, BandOuter), 0.004f))
        .At({0, 0, -0.004f})
        .Painted(Finishes::Lens(band.Tint, 0.55f));
    return model;
}

Model post(Color cap) {
    Model model;
    model.Add(Cylinder(0.022f, 0.035f, 0.006f)).Painted(Finishes::Chrome);
    model.Add(Cylinder(0.032f, 0.012f, 0.004f)).At({0, -0.004f, 0}).Painted(Finishes::Upholstery(cap));
    return model;
}

// One half of a clamp, with the middle of its metal jaw at z = 0. The grip spans z from 0.03 to
// 0.17, so it begins just where the jaw ends. `lift` raises the whole half: at 0.026, two grips
// 0.022 thick lie 0.004 apart.
Model clampHalf(Color grip, float lift) {
    Model model;
    model.Add(RoundedBox({0.05f, 0.022f, 0.14f}, 0.01f)).At({0, lift, 0.1f}).Painted(Finishes::Upholstery(grip));
    model.Add(RoundedBox({0.044f, 0.012f, 0.06f}, 0.005f)).At({0, lift, 0.0f}).Painted(Finishes::Chrome);
    return model;
}

} // namespace

MeshPtr Battery() {
    return CachedMesh("Repair/Battery", [] {
        Model model;
        model.Add(RoundedBox(BatterySize, 0.02f))
            .At({0, BatterySize.y / 2, 0})
            .Painted(Finishes::Upholstery(BatteryCase));
        model.Add(RoundedBox({BatterySize.x + 0.01f, 0.035f, BatterySize.z + 0.01f}, 0.012f))
            .At({0, BatterySize.y - 0.01f, 0})
            .Painted(Finishes::Upholstery(BatteryLid));
        model.Add(post(Palette::Red)).At(PlusPost - Vec3(0, 0.035f, 0));
        model.Add(post(Palette::Blue)).At(MinusPost - Vec3(0, 0.035f, 0));
        // A plus and a minus moulded into the lid, beside their posts.
        model.Add(Box({0.04f, 0.006f, 0.01f})).At({0.085f, BatterySize.y + 0.01f, -0.06f}).Painted(Palette::Red);
        model.Add(Box({0.01f, 0.006f, 0.04f})).At({0.085f, BatterySize.y + 0.01f, -0.06f}).Painted(Palette::Red);
        model.Add(Box({0.04f, 0.006f, 0.01f})).At({-0.085f, BatterySize.y + 0.01f, -0.06f}).Painted(Palette::Blue);
        model.Add(RoundedBox({0.12f, 0.004f, 0.07f}, 0.01f))
            .At({0, BatterySize.y / 2, -BatterySize.z / 2 - 0.001f})
            .Turned({90, 0, 0})
            .Painted(Finishes::Lens(Palette::Yellow, 0.3f));
        // Lifted 0.003 off the ground, so that the shadow does not share a plane with the surface
        // below and flicker.
        model.Add(ContactDecal({BatterySize.x + 0.05f, BatterySize.z + 0.05f}, 0.06f))
            .At({0, 0.003f, 0})
            .Painted(Palette::Shadow.WithAlpha(0.4f));
        return model.Build(1.2f);
    });
}

MeshPtr ClampHandle(Color grip) {
    // The colour is part of the name because it is built into the mesh; under a single name, a
    // second colour would get the clamp of the first.
    return CachedMesh(fmt::format("Repair/ClampHandle/{}/{}/{}", grip.r, grip.g, grip.b), [grip] {
        Model model = clampHalf(grip, 0);
        model.Add(Cylinder(0.012f, 0.056f)).Along(Axis::Right).At({-0.028f, 0.012f, 0.06f}).Painted(Finishes::Chrome);
        model.Add(Cylinder(0.016f, 0.06f, 0.004f))
            .Along(Axis::Forward)
            .At(ClampTail - Vec3(0, 0, 0.03f))
            .Painted(Finishes::Rubber);
        return model.Build(1.2f);
    });
}

MeshPtr ClampJaw(Color grip) {
    return CachedMesh(fmt::format("Repair/ClampJaw/{}/{}/{}", grip.r, grip.g, grip.b), [grip] {
        Model model = clampHalf(grip, 0.026f);
        return model.Build(1.2f);
    });
}

MeshPtr ClampGhost() {
    return CachedMesh("Repair/ClampGhost", [] {
        Model model = clampHalf(Palette::White, 0);
        model.Add(clampHalf(Palette::White, 0.026f));
        model.Add(Torus(0.045f, 0.006f)).At({0, -0.012f, 0}).Painted(Palette::White);
        Mesh mesh = model.Build(1);
        // Done on the finished mesh, so that it overrides the finishes of all the parts at once:
        // each vertex keeps its colour but gets an alpha of 0.45 and some light of its own.
        for (Vertex& vertex : mesh.Vertices) {
            vertex.Tint = vertex.Tint.WithAlpha(0.45f);
            vertex.SelfLight = 0.6f;
        }
        return mesh;
    });
}

MeshPtr BoosterPack() {
    return CachedMesh("Repair/Booster", [] {
        Model model;
        model.Add(RoundedBox({0.34f, 0.26f, 0.2f}, 0.05f)).At({0, 0.13f, 0}).Painted(Finishes::Paint(Palette::Orange));
        model.Add(RoundedBox({0.36f, 0.06f, 0.22f}, 0.03f)).At({0, 0.03f, 0}).Painted(Finishes::Rubber);
        model.Add(Tube(Spline({{-0.11f, 0.26f, 0}, {-0.08f, 0.36f, 0}, {0.08f, 0.36f, 0}, {0.11f, 0.26f, 0}}), 0.018f))
            .Painted(Finishes::Plastic);
        model.Add(Plate({0.16f, 0.08f}, 0.02f, 0.01f))
            .At({0, 0.14f, -0.101f})
            .Painted(Finishes::Lens(Palette::Green, 0.6f));
        model.Add(Cylinder(0.02f, 0.03f)).At(BoosterRedTerminal - Vec3(0, 0.04f, 0)).Painted(Palette::Red);
        model.Add(Cylinder(0.02f, 0.03f)).At(BoosterBlueTerminal - Vec3(0, 0.04f, 0)).Painted(Palette::Blue);
        model.Add(ContactDecal({0.42f, 0.28f}, 0.1f)).At({0, 0.003f, 0}).Painted(Palette::Shadow.WithAlpha(0.45f));
        return model.Build(1);
    });
}

MeshPtr WingMat() {
    return CachedMesh("Repair/WingMat", [] {
        Model model;
        model.Add(RoundedBox({0.36f, 0.02f, 0.5f}, 0.008f, 0.06f)).Painted(Finishes::Upholstery(Palette::Navy));
        // Thicker than the mat by 0.002, so the stripe stands 0.001 above the surface instead of
        // vanishing inside it.
        model.Add(Box({0.3f, 0.022f, 0.02f})).At({0, 0, -0.2f}).Painted(Finishes::Upholstery(Palette::Yellow));
        return model.Build(1);
    });
}

MeshPtr IgnitionPanel() {
    return CachedMesh("Repair/IgnitionPanel", [] {
        Model model;
        // The binnacle: a rounded pod that grows out of the dashboard, its visor shading the dial.
        model.Add(RoundedBox({0.3f, 0.42f, 0.09f}, 0.05f, 0.08f))
            .At({0, -0.03f, 0.035f})
            .Painted(Finishes::Upholstery(PanelFace));
        model.Add(RoundedBox({0.3f, 0.035f, 0.11f}, 0.017f, 0.06f))
            .Turned({-14, 0, 0})
            .At({0, DialCenter.y + DialRadius + 0.01f, -0.025f})
            .Painted(Finishes::Upholstery(Palette::Darker(PanelFace, 0.25f)));
        // Only the recess and the rim of the dial belong to the panel. The face and the needle are
        // separate meshes, so the needle can turn.
        model.Add(Cylinder(DialRadius + 0.02f, 0.012f))
            .Along(Axis::Forward)
            .At(DialCenter + Vec3(0, 0, 0.006f))
            .Painted(Finishes::Recess);
        model.Add(Torus(DialRadius + 0.008f, 0.011f)).Along(Axis::Forward).At(DialCenter).Painted(Finishes::Chrome);
        // Warning lamps between the dial and the lock: the battery's is lit, as it would be on a flat battery.
        model.Add(RoundedBox({0.026f, 0.018f, 0.006f}, 0.004f))
            .At({-0.035f, -0.04f, -0.012f})
            .Painted(Finishes::Lens(Palette::Red, 0.8f));
        model.Add(RoundedBox({0.026f, 0.018f, 0.006f}, 0.004f))
            .At({0.035f, -0.04f, -0.012f})
            .Painted(Finishes::Lens(Palette::Yellow, 0.3f));
        // The lock: a chrome barrel in a dark collar.
        model.Add(Cylinder(0.046f, 0.012f, 0.004f)).Along(Axis::Forward).At(KeySlot).Painted(Finishes::Recess);
        model.Add(Cylinder(0.034f, 0.018f, 0.004f))
            .Along(Axis::Forward)
            .At(KeySlot - Vec3(0, 0, 0.006f))
            .Painted(Finishes::Chrome);
        // Off, and on: the two stops of the key.
        model.Add(Sphere(0.008f)).At(KeySlot + Vec3(-0.05f, 0.045f, -0.006f)).Painted(Palette::Cream);
        model.Add(Sphere(0.008f)).At(KeySlot + Vec3(0.045f, 0.05f, -0.006f)).Painted(Finishes::Lens(Palette::Green));
        return model.Build(1.2f);
    });
}

MeshPtr DialFace() {
    return CachedMesh("Repair/DialFace", [] {
        Model face;
        face.Add(Cylinder(DialRadius, 0.01f))
            .Along(Axis::Forward)
            .At({0, 0, 0.002f})
            .Painted(Finishes::Lens(DialBack, 0.3f));
        for (const Band& each : {WhiteBand, YellowBand, RedBand}) {
            face.Add(band(each));
        }
        // Twelve marks, 30 degrees apart, with both ends included. The steps are whole numbers
        // that a float holds exactly, so the last mark is not lost to rounding.
        for (float angle = 180; angle <= 510; angle += 30) {
            const Vec2 at = onDial(angle, BandOuter + 0.004f);
            // The angle is negated because needle angles grow from +Y towards +X, while a positive
            // turn about Z goes the other way. This keeps the long side of the mark in line with
            // the hub.
            face.Add(Box({0.006f, 0.014f, 0.004f}))
                .Turned({0, 0, -angle})
                .At({at.x, at.y, -0.006f})
                .Painted(Palette::White);
        }
        // Left out of the loop above and joined as a second submesh, so that the green band can be
        // given a material of its own. The order in the list tells the two apart.
        Model green = band(GreenBand);
        return JoinSubMeshes({face.Build(1.2f), green.Build(1.2f)});
    });
}

// Modelled lying along Z, with the hub's axis along Y, so whoever places it has to stand it up
// against the dial and turn it about its own Y.
MeshPtr Needle() {
    return CachedMesh("Repair/Needle", [] {
        Model model;
        // The pointer runs out from the hub, tapering to its tip; a short stub balances it behind the hub.
        constexpr float Length = 0.085f;
        model.Add(Cone(0.009f, Length, 0.002f))
            .Along(Axis::Forward)
            .At({0, 0.006f, Length / 2})
            .Painted(Finishes::Lens(Palette::Orange, 0.7f));
        model.Add(RoundedBox({0.012f, 0.004f, 0.026f}, 0.002f))
            .At({0, 0.006f, -0.01f})
            .Painted(Finishes::Lens(Palette::Orange, 0.7f));
        model.Add(Cylinder(0.018f, 0.014f, 0.004f)).Painted(Finishes::Chrome);
        return model.Build(1.2f);
    });
}

// Its own y leaves the lock towards the driver, and its z runs up the panel: the head stands below the lock.
MeshPtr Key() {
    return CachedMesh("Repair/Key", [] {
        Model model;
        model.Add(Cylinder(0.011f, 0.02f)).Painted(Finishes::Chrome);
        model.Add(RoundedBox({0.016f, 0.008f, 0.03f}, 0.003f)).At({0, 0.02f, -0.012f}).Painted(Finishes::Chrome);
        // The head: black plastic with a ring through its end, and a fob hanging from the ring.
        model.Add(RoundedBox({0.046f, 0.018f, 0.05f}, 0.008f, 0.018f))
            .At({0, 0.022f, -0.045f})
            .Painted(Finishes::Upholstery(Palette::Ink));
        model.Add(RoundedBox({0.012f, 0.004f, 0.012f}, 0.002f))
            .At({0, 0.032f, -0.045f})
            .Painted(Finishes::Lens(Palette::Red, 0.5f));
        // The ring's centre line spans z from -0.099 to -0.065, so it bites into the head, which
        // ends at -0.07, and into the fob, which starts at about -0.09. Moving one of the three
        // breaks the chain.
        model.Add(Torus(0.017f, 0.004f)).At({0, 0.022f, -0.082f}).Painted(Finishes::Chrome);
        model.Add(RoundedBox({0.036f, 0.01f, 0.05f}, 0.005f, 0.016f))
            .Turned({0, -20, 0})
            .At({-0.01f, 0.026f, -0.115f})
            .Painted(Finishes::Upholstery(Palette::Red));
        return model.Build(1.2f);
    });
}

} // namespace Pellbrook::Content::RepairProps
