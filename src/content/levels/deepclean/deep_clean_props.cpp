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
        const Vec3 p = vertex.Position * 37.0f + seed;
        const float wobble = 0.5f + 0.5f * std::sin(p.x) * std::cos(p.y * 1.3f) * std::sin(p.z * 0.7f + p.x);
        vertex.Tint = Lerp(Grime, DarkGrime, wobble).WithAlpha(GrimeAlpha - 0.25f * wobble);
    };
}

Outline blob(Vec2 size, int shape) {
    Outline outline = Ellipse(size / 2.0f, 18);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float angle = static_cast<float>(i) * 0.35f;
        outline[i] *= 1 + 0.12f * std::sin(angle * static_cast<float>(3 + shape)) + 0.06f * std::cos(angle * 7);
    }
    return outline;
}

} // namespace

MeshPtr Cloth() {
    return CachedMesh("DeepClean/Cloth", [] {
        Model model;
        model.Add(RoundedBox({0.062f, 0.05f, 0.016f}, 0.008f, 0.014f)).Painted(Finishes::Upholstery(Palette::Yellow));
        model.Add(RoundedBox({0.062f, 0.014f, 0.019f}, 0.006f))
            .At({0, -0.02f, -0.001f})
            .Painted(Finishes::Upholstery(Palette::Orange));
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
        model.Add(RoundedBox({0.11f, 0.006f, 0.012f}, 0.003f)).At({0, 0.002f, -0.012f}).Painted(Finishes::Recess);
        model.Add(Cone(0.035f, 0.06f, 0.022f)).At({0, 0.02f, 0.01f}).Painted(Finishes::Paint(Palette::Teal));
        // The hose trails off low towards the door, so that it never hides the seat.
        model
            .Add(Tube(Spline({{0, 0.07f, 0.01f}, {0.02f, 0.12f, 0.06f}, {0.12f, 0.14f, 0.12f}, {0.4f, 0.12f, 0.2f}}),
                      0.02f))
            .Painted(Finishes::Upholstery(Palette::Navy));
        model.Add(Torus(0.024f, 0.005f)).At({0, 0.11f, 0.015f}).Painted(Finishes::Chrome);
        return model.Build(1.2f);
    });
}

MeshPtr RimGrime(float degrees, float spanDegrees) {
    return CachedMesh(fmt::format("DeepClean/RimGrime/{}/{}", degrees, spanDegrees), [=] {
        Path arc;
        constexpr int Steps = 8;
        for (int i = 0; i <= Steps; ++i) {
            const float angle = glm::radians(degrees + spanDegrees * (static_cast<float>(i) / Steps - 0.5f));
            arc.push_back(Vec3(std::cos(angle), std::sin(angle), 0) * Vehicles::SteeringWheelRadius);
        }
        Model model;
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

MeshPtr Stain(Vec2 size, int shape) {
    return CachedMesh(fmt::format("DeepClean/Stain/{}/{}/{}", size.x, size.y, shape), [=] {
        Model model;
        model.Add(FlatPolygon(blob(size, shape))).Retouched(blotchy(static_cast<float>(shape)));
        return model.Build(1);
    });
}

MeshPtr Crumb(int kind) {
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
