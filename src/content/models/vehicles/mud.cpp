/*
 * Makes a car look dirty in two ways. `MudSplashes` lays irregular blots on the sides, hood, rear
 * and roof as one painted model, and `AddDust` recolours single vertices by their height. The
 * blots come from `Blot`, whose shape depends on a seed, so equal input gives equal mud.
 */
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

void addSplash(Model& model, const BodySurface& body, Face face, Vec2 center, float radius) {
    constexpr float Lift = 0.009f;
    // The seed comes from position and face, so the same spot differs between left and right, and
    // moving a splash may reshape it.
    const int seed = static_cast<int>(center.x * 91 + center.y * 53) + static_cast<int>(face);
    const Vec2 radii(radius * 1.25f, radius);
    model.Add(body.Decal(face, Blot(seed, center, radii), Lift, radius > 0.12f ? 2 : 1));
    for (int drop = 0; drop < 3; ++drop) {
        // Each drop gets its own third of a half turn, so the three spread over the blot's +Y side
        // without bunching at one angle.
        const float angle = Pi * (static_cast<float>(drop) + scatter(seed, 20 + drop)) / 3;
        const Vec2 at = center + Vec2(std::cos(angle), std::sin(angle)) * radii * 1.45f;
        model.Add(body.Decal(face, Shifted(Circle(0.016f + 0.02f * scatter(seed, 30 + drop), 10), at), Lift, 1))
            .CloseUpOnly();
    }
}

} // namespace

Outline Blot(int seed, Vec2 center, Vec2 radii, int points) {
    constexpr int Fingers = 5;
    constexpr float FingerDegrees = 21;
    Outline outline = Ellipse(radii, points);
    for (int i = 0; i < points; ++i) {
        float reach = 0.62f;
        for (int finger = 0; finger < Fingers; ++finger) {
            // Fingers are 72 degrees apart and shift by up to 32.4, so they keep their order and
            // at least 39.6 degrees between neighbours.
            const float heading = (static_cast<float>(finger) + 0.45f * scatter(seed, finger)) * 360 / Fingers;
            const float off =
                DeltaAngle(heading + 360 * scatter(seed, 9), static_cast<float>(i * 360) / static_cast<float>(points)) /
                FingerDegrees;
            // A finger adds 0.18 to 0.58 at its middle and about 0.37 of that 21 degrees away. The
            // reach stays positive, at 0.62 to about 1.2, so the outline cannot cross itself.
            reach += (0.18f + 0.4f * scatter(seed, 10 + finger)) * std::exp(-std::pow(std::abs(off), 3.0f));
        }
        outline[i] *= reach;
    }
    // The shift comes last because the scaling above works from the origin.
    return Shifted(outline, center);
}

Model MudSplashes(const CarRecipe& car) {
    const BodySurface body(car);
    // The largest blot reaches about 0.345 along the side and its centre is 0.35 beyond the arch,
    // so it just stays off the wheel opening.
    const float clear = car.ArchRadius() + 0.27f;
    const float hood = Lerp(car.Cabin.FootFront, car.Nose(), 0.45f);
    Model splashes;
    for (const Face side : {Face::Left, Face::Right}) {
        addSplash(splashes, body, side, {car.FrontAxle - clear - 0.08f, car.Sill + 0.29f}, 0.23f);
        addSplash(splashes, body, side, {car.RearAxle + clear, car.Sill + 0.19f}, 0.15f);
        addSplash(splashes, body, side, {-0.02f, car.Belt - 0.3f}, 0.08f);
        addSplash(splashes, body, side, {car.FrontAxle - 0.3f, car.Belt - 0.13f}, 0.06f);
    }
    // On a short hood the blot shrinks: with 0.275 left to the nose its radius is 0.1375, not
    // 0.19.
    addSplash(splashes, body, Face::Top, {-0.28f, hood}, std::min(0.19f, (car.Nose() - hood) * 0.5f));
    addSplash(splashes, body, Face::Top, {0.42f, hood + 0.08f}, 0.1f);
    addSplash(splashes, body, Face::Rear, {0.15f, car.Sill + 0.32f}, 0.13f);

    const float roof = (car.Cabin.EavesFront + car.Cabin.EavesRear) / 2;
    splashes.Add(FlatPolygon(Blot(3, Vec2(0), {0.3f, 0.22f}))).At({-0.08f, car.RoofTop() + 0.015f, roof - 0.08f});

    Model model;
    model.Add(std::move(splashes))
        .Painted({.Tint = Color::Hex(0x94683F), .Gloss = 0.3f, .SelfLight = 0.1f, .Shade = 0.3f});
    return model;
}

void AddDust(Vertex& vertex) {
    const Vec3 at = vertex.Position;
    const float drift = 0.12f * std::sin(at.z * 5 + at.x * 3);
    // Up to 0.3 the dust is full, with a mix of 0.64; from 1.0 up it is 0.14. The sine makes the
    // edge wavy by 0.12 either way.
    const float low = 1 - SmoothStep(0.3f, 1.0f, at.y + drift);
    vertex.Tint = Lerp(vertex.Tint, Lerp(Dust, Palette::Mud, low / 2), 0.14f + 0.5f * low);
    // This multiplies the present gloss, so a vertex must pass through once; a second pass would
    // dull it again.
    vertex.Gloss *= 0.45f;
}

} // namespace Pellbrook::Content::Vehicles
