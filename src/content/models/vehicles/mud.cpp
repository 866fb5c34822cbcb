#include "content/models/vehicles/mud.h"

#include "content/models/vehicles/body_surface.h"
#include "content/models/vehicles/finishes.h"

namespace Pellbrook::Content::Vehicles {
namespace {

constexpr Color Dust = Color::Hex(0xB08F66);

/// The same scatter in 0..1 for the same numbers, so that a car's mud never changes.
float scatter(int splash, int draw) {
    return Wrap(std::sin(static_cast<float>(splash * 37 + draw * 11) * 12.9898f) * 437.585f, 1);
}

Outline blot(int seed, Vec2 center, Vec2 radii) {
    constexpr int Lobes = 6;
    Outline outline = Ellipse(radii, 2 * Lobes);
    for (int i = 0; i < 2 * Lobes; ++i) {
        outline[i] *= i % 2 == 0 ? 0.9f + 0.4f * scatter(seed, i) : 0.55f + 0.15f * scatter(seed, i);
    }
    return Shifted(RoundCorners(outline, 1, 2), center);
}

void addSplash(Model& model, const BodySurface& body, Face face, Vec2 center, float radius) {
    constexpr float Lift = 0.009f;
    const int seed = static_cast<int>(center.x * 91 + center.y * 53) + static_cast<int>(face);
    const Vec2 radii(radius * 1.25f, radius);
    model.Add(body.Decal(face, blot(seed, center, radii), Lift, radius > 0.12f ? 3 : 1));
    for (int drop = 0; drop < 3; ++drop) {
        const float angle = Pi * (static_cast<float>(drop) + scatter(seed, 20 + drop)) / 3;
        const Vec2 at = center + Vec2(std::cos(angle), std::sin(angle)) * radii * 1.45f;
        model.Add(body.Decal(face, Shifted(Circle(0.016f + 0.02f * scatter(seed, 30 + drop), 8), at), Lift, 1))
            .CloseUpOnly();
    }
}

} // namespace

Model MudSplashes(const CarRecipe& car) {
    const BodySurface body(car);
    const float clear = car.ArchRadius() + 0.27f;
    const float hood = Lerp(car.Cabin.FootFront, car.Nose(), 0.45f);
    Model splashes;
    for (const Face side : {Face::Left, Face::Right}) {
        addSplash(splashes, body, side, {car.FrontAxle - clear, car.Sill + 0.24f}, 0.19f);
        addSplash(splashes, body, side, {car.RearAxle + clear, car.Sill + 0.17f}, 0.13f);
        addSplash(splashes, body, side, {-0.02f, car.Belt - 0.3f}, 0.08f);
        addSplash(splashes, body, side, {car.FrontAxle - 0.3f, car.Belt - 0.13f}, 0.06f);
    }
    addSplash(splashes, body, Face::Top, {-0.28f, hood}, std::min(0.19f, (car.Nose() - hood) * 0.5f));
    addSplash(splashes, body, Face::Top, {0.42f, hood + 0.08f}, 0.1f);
    addSplash(splashes, body, Face::Rear, {0.15f, car.Sill + 0.32f}, 0.13f);

    const float roof = (car.Cabin.EavesFront + car.Cabin.EavesRear) / 2;
    splashes.Add(Extrusion(blot(3, Vec2(0), {0.26f, 0.19f}), 0.05f))
        .Turned({90, 0, 0})
        .At({-0.08f, car.RoofTop() - 0.018f, roof - 0.08f});

    Model model;
    model.Add(std::move(splashes)).Painted({.Tint = Palette::Mud, .Gloss = 0.15f, .Shade = 0.1f});
    return model;
}

void AddDust(Vertex& vertex) {
    const Vec3 at = vertex.Position;
    const float drift = 0.12f * std::sin(at.z * 5 + at.x * 3);
    const float low = 1 - SmoothStep(0.3f, 1.0f, at.y + drift);
    vertex.Tint = Lerp(vertex.Tint, Lerp(Dust, Palette::Mud, low), 0.2f + 0.55f * low);
    vertex.Gloss *= 0.3f;
}

} // namespace Pellbrook::Content::Vehicles
