/*
 * Builds the meshes for the cleaning tools, the dirt they take away and the cabin details round
 * the seat. Each function gives `CachedMesh` a key and a lambda that assembles simple solids in a
 * `Model`, so whatever argument shapes the mesh must also be in the key, or two different requests
 * would share one mesh. Tools and cabin parts are painted with finishes, while grime and stains
 * are tinted vertex by vertex through `blotchy`, with stains also passing through `blob` and
 * `faded`.
 */
#include "content/levels/deepclean/deep_clean_props.h"

#include "content/models/vehicles/finishes.h"
#include "content/models/vehicles/interior.h"
#include "content/palette.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::DeepCleanProps {
namespace {

using namespace Engine;
namespace Finishes = Vehicles::Finishes;

constexpr Color Grime = Color::Hex(0x7A5A3A);
constexpr Color DarkGrime = Color::Hex(0x5E4630);
constexpr float GrimeAlpha = 0.85f;
constexpr float RimTube = 0.034f;

/// Dirt is uneven: its alpha and shade wander over the surface.
Piece::Touch blotchy(float seed) {
    return [seed](Vertex& vertex) {
        // The factor spreads a small patch over enough of the waves to vary: 0.06 across becomes
        // about 2.2 radians. The seed shifts the pattern, so pieces with different seeds differ.
        const Vec3 p = vertex.Position * 37.0f + seed;
        // The product of the waves lies between -1 and 1, which keeps `wobble` between 0 and 1 for
        // the blend and the alpha below.
        const float wobble = 0.5f + 0.5f * std::sin(p.x) * std::cos(p.y * 1.3f) * std::sin(p.z * 0.7f + p.x);
        // Alpha falls from 0.85 at `wobble` 0 to 0.6 at 1, so the darker shade is also the thinner
        // one.
        vertex.Tint = Lerp(Grime, DarkGrime, wobble).WithAlpha(GrimeAlpha - 0.25f * wobble);
    };
}

/// A round stain, gently lobed so that no two look alike.
Outline blob(Vec2 size, int shape) {
    constexpr int Segments = 40;
    Outline outline = Ellipse(size / 2.0f, Segments);
    // Even shapes get two lobes and odd ones three. The number must be whole, so that the sine
    // ends a full turn where it began and the outline closes without a step.
    const float lobes = static_cast<float>(2 + shape % 2);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / Segments;
        // The factor stays within 0.9 to 1.1, so a stain can reach a tenth beyond `size`. It
        // doesn't depend on the size, so one shape at two sizes gives two scaled copies, which
        // `Stain` needs to nest its rings.
        outline[i] *= 1 + 0.07f * std::sin(angle * lobes + static_cast<float>(shape)) + 0.03f * std::cos(angle * 5);
    }
    return outline;
}

/// Dirt that fades out towards its edge: the stain's alpha scaled by `alpha`.
Piece::Touch faded(float seed, float alpha) {
    return [seed, alpha](Vertex& vertex) {
        // This sets the whole tint, alpha included, so it has to run before the scaling.
        blotchy(seed)(vertex);
        vertex.Tint = vertex.Tint.WithAlpha(vertex.Tint.a * alpha);
    };
}

/// The cloth of the seats in the cars that come in for a deep clean.
constexpr Color SeatCloth = Color::Hex(0xFFDDB0);
constexpr Color ConsoleTrim = Color::Hex(0x3E4A7C);
constexpr Color MatRubber = Color::Hex(0x2F3656);

} // namespace

MeshPtr Cloth() {
    return CachedMesh("DeepClean/Cloth", [] {
        Model model;
        model.Add(RoundedBox({0.062f, 0.05f, 0.016f}, 0.008f, 0.014f)).Painted(Finishes::Upholstery(Palette::Yellow));
        // Thicker than the cloth and shifted towards -Z, the band stands proud of the front: its
        // face is at z = -0.0105, the cloth's at -0.008.
        model.Add(RoundedBox({0.062f, 0.014f, 0.019f}, 0.006f))
            .At({0, -0.02f, -0.001f})
            .Painted(Finishes::Upholstery(Palette::Orange));
        // The stripes' front is at z = -0.01, between the cloth's and the band's, so their lower
        // ends disappear into the band instead of flickering against it.
        model.Add(Box({0.002f, 0.04f, 0.018f}))
            .At({-0.014f, 0.004f, -0.001f})
            .Repeated(3, {0.014f, 0, 0})
            .Painted(Finishes::Upholstery(Palette::Lighter(Palette::Yellow, 0.3f)));
        return model.Build(1.2f);
    });
}

MeshPtr VacuumNozzle() {
    return CachedMesh("DeepClean/Nozzle", [] {
        Model model;
        model.Add(RoundedBox({0.12f, 0.025f, 0.04f}, 0.01f))
            .At({0, 0.0125f, 0})
            .Painted(Finishes::Paint(Palette::Teal));
        // The slot spans y from -0.001 to 0.005, so it breaks through the underside of the body,
        // which rests on y = 0.
        model.Add(RoundedBox({0.11f, 0.006f, 0.012f}, 0.003f)).At({0, 0.002f, -0.012f}).Painted(Finishes::Recess);
        model.Add(Cone(0.035f, 0.06f, 0.022f)).At({0, 0.02f, 0.01f}).Painted(Finishes::Paint(Palette::Teal));
        // The hose trails off low towards the door, so that it never hides the seat.
        model
            .Add(Tube(Spline({{0, 0.07f, 0.01f}, {0.01f, 0.1f, 0.05f}, {0.06f, 0.1f, 0.1f}, {0.3f, 0.06f, 0.18f}}),
                      0.014f))
            .Painted(Finishes::Upholstery(Palette::Navy));
        model.Add(Torus(0.018f, 0.004f)).At({0, 0.09f, 0.03f}).Painted(Finishes::Chrome);
        return model.Build(1.2f);
    });
}

MeshPtr RimGrime(float degrees, float spanDegrees) {
    return CachedMesh(fmt::format("DeepClean/RimGrime/{}/{}", degrees, spanDegrees), [=] {
        Path arc;
        constexpr int Steps = 8;
        for (int i = 0; i <= Steps; ++i) {
            // The bracket runs from -0.5 to 0.5, which centres the arc on `degrees`. At 90 with a
            // span of 62, the nine points go from 59 to 121 degrees in steps of 7.75.
            const float angle = glm::radians(degrees + spanDegrees * (static_cast<float>(i) / Steps - 0.5f));
            arc.push_back(Vec3(std::cos(angle), std::sin(angle), 0) * Vehicles::SteeringWheelRadius);
        }
        Model model;
        // Seeding with the angle gives each patch round the rim its own blotches.
        model.Add(Tube(arc, RimTube * 0.8f, RimTube)).Retouched(blotchy(degrees));
        return model.Build(1);
    });
}

MeshPtr HubGrime() {
    return CachedMesh("DeepClean/HubGrime", [] {
        Model model;
        model.Add(Ellipsoid({0.062f, 0.062f, 0.036f})).At({0, 0, 0.008f}).Retouched(blotchy(3));
        return model.Build(1);
    });
}

// A soft rim round a darker middle: rings of fainter dirt, each a little wider.
MeshPtr Stain(Vec2 size, int shape) {
    return CachedMesh(fmt::format("DeepClean/Stain/{}/{}/{}", size.x, size.y, shape), [=] {
        constexpr float Rings[][2] = {{1.0f, 0.3f}, {0.86f, 0.45f}, {0.66f, 0.75f}};
        Model model;
        float lift = 0;
        for (const auto& [scale, alpha] : Rings) {
            // All rings use the same `shape`, so their lobes line up. Their strongest alphas are
            // about 0.26, 0.38 and 0.64 from the widest to the narrowest.
            model.Add(FlatPolygon(blob(size * scale, shape)))
                .At({0, lift, 0})
                .Retouched(faded(static_cast<float>(shape), alpha));
            // Rings at the same height would fight for the same depth and flicker; the narrower,
            // stronger ones go on top.
            lift += 0.0005f;
        }
        return model.Build(1);
    });
}

MeshPtr SeatTrim(Vec2 cushion) {
    return CachedMesh(fmt::format("DeepClean/SeatTrim/{}/{}", cushion.x, cushion.y), [=] {
        const Finish seam = Finishes::Upholstery(Palette::Darker(SeatCloth, 0.3f));
        const Finish bolster = Finishes::Upholstery(Palette::Darker(SeatCloth, 0.08f));
        // The width also sets the height: a radius of 0.025 centred at y = -0.008 tops out at
        // 0.017, just under the 0.018 at which the level holds the nozzle. A wider bolster needs a
        // lower centre.
        constexpr float BolsterWidth = 0.05f;
        constexpr float Pleats = 4;
        // Half the width of the flat panel between the bolsters: a cushion 0.46 wide gives 0.18.
        const float inset = cushion.x / 2 - BolsterWidth;
        Model model;
        // Side bolsters, a little proud of the cushion, as on a bucket seat.
        model.Add(Capsule(BolsterWidth / 2, cushion.y - BolsterWidth))
            .Along(Axis::Forward)
            .At({inset + BolsterWidth / 2, -0.008f, 0})
            .MirroredX()
            .Painted(bolster);
        // Pleats across the middle panel: a stitched seam between each pair.
        for (int i = 1; i < Pleats; ++i) {
            // Starting at 1 leaves out the cushion's edge: a depth of 0.42 puts the three seams at
            // z = -0.105, 0 and 0.105.
            const float z = cushion.y * (static_cast<float>(i) / Pleats - 0.5f);
            model.Add(Box({inset * 2, 0.002f, 0.006f})).At({0, 0.001f, z}).Painted(seam);
        }
        // Stitching along the panel's sides, a dash at a time.
        constexpr int Stitches = 16;
        for (int i = 0; i < Stitches; ++i) {
            // The half step centres the row: at a depth of 0.42 the dashes are 0.02625 apart and
            // run from z = -0.197 to 0.197.
            const float z = cushion.y * ((static_cast<float>(i) + 0.5f) / Stitches - 0.5f);
            // Raised 0.0005 above the pleat seams, so that the two don't share a surface where
            // they cross.
            model.Add(Box({0.003f, 0.002f, 0.011f})).At({inset - 0.008f, 0.0015f, z}).MirroredX().Painted(seam);
        }
        return model.Build(1);
    });
}

MeshPtr Console() {
    return CachedMesh("DeepClean/Console", [] {
        Model model;
        model.Add(RoundedBox({0.2f, 0.22f, 0.6f}, 0.04f, 0.05f))
            .At({0, 0.11f, 0})
            .Painted(Finishes::Upholstery(ConsoleTrim));
        // The armrest's underside, at y = 0.205, is sunk into the body, whose top is at 0.22, so
        // no gap shows between them.
        model.Add(RoundedBox({0.17f, 0.05f, 0.24f}, 0.025f))
            .At({0, 0.23f, -0.16f})
            .Painted(Finishes::Upholstery(Palette::Navy));
        // Two cup holders in front of the armrest.
        model.Add(Cylinder(0.035f, 0.012f)).At({0.045f, 0.216f, 0.1f}).MirroredX().Painted(Finishes::Recess);
        model.Add(Torus(0.036f, 0.005f)).At({0.045f, 0.222f, 0.1f}).MirroredX().Painted(Finishes::Chrome);
        return model.Build(1.2f);
    });
}

MeshPtr FloorMat() {
    return CachedMesh("DeepClean/FloorMat", [] {
        Model model;
        model.Add(RoundedBox({0.4f, 0.012f, 0.42f}, 0.006f, 0.06f)).At({0, 0.006f, 0}).Painted(Finishes::Rubber);
        // The seven ribs run from z = -0.15 to 0.15, each sunk 0.001 into the mat's top at y =
        // 0.012.
        model.Add(Box({0.3f, 0.006f, 0.014f}))
            .At({0, 0.014f, -0.15f})
            .Repeated(7, {0, 0, 0.05f})
            .Painted(Finishes::Upholstery(MatRubber));
        return model.Build(1);
    });
}

MeshPtr Crumb(int kind) {
    // The key takes the same remainder as the switch, so the seat's twelve crumbs share three
    // meshes: kinds 0, 3, 6 and 9 are all the first one.
    return CachedMesh(fmt::format("DeepClean/Crumb/{}", kind % 3), [kind] {
        Model model;
        switch (kind % 3) {
        case 0: // A crisp.
            model.Add(Ellipsoid({0.022f, 0.006f, 0.016f}))
                .At({0, 0.005f, 0})
                .Turned({8, 30, 12})
                .Painted(Palette::Gold);
            break;
        case 1: // A bit of biscuit.
            model.Add(RoundedBox({0.018f, 0.01f, 0.014f}, 0.004f)).At({0, 0.005f, 0}).Painted(Palette::Wood);
            break;
        default: // A few fine crumbs.
            model.Add(Sphere(0.006f)).At({0, 0.005f, 0}).Painted(Palette::Lighter(Palette::Wood, 0.3f));
            model.Add(Sphere(0.005f)).At({0.014f, 0.004f, 0.008f}).Painted(Palette::Wood);
            model.Add(Sphere(0.004f)).At({-0.01f, 0.004f, 0.012f}).Painted(Palette::Gold);
            break;
        }
        return model.Build(1.2f);
    });
}

} // namespace Pellbrook::Content::DeepCleanProps
