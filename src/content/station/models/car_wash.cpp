#include "content/models/props/roads.h"
#include "content/models/props/street_furniture.h"
#include "content/palette.h"
#include "content/station/models/buildings.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Station {

using namespace Engine;
using namespace Props;

namespace {

constexpr float Length = 5.6f;
constexpr float Mouth = Length / 2;
/// Where the vault springs from the walls: high enough that the top brush, at its highest, stays clear of it.
constexpr float Springing = 2.6f;
/// The strips of the curtain at the exit hang down to this height, and reach up into the vault.
constexpr float StripFoot = 3.2f;
constexpr float StripLength = 0.75f;
constexpr Finish Foam{Color::Hex(0xF2FBFF), 0.8f, 0.35f, 0.15f};

/// A slice of the tunnel's vault, `thickness` from inside to outside.
Shape arch(float length, float thickness) {
    const auto side = [](float grow) {
        const Vec2 radii = Vec2(2.15f, 1.6f) + grow;
        Outline curve{{radii.x, -0.05f}};
        for (const Vec2& point : Arc({0, 0}, 1, 0, 180, 12)) {
            curve.push_back(point * radii + Vec2(0, Springing));
        }
        curve.emplace_back(-radii.x, -0.05f);
        return curve;
    };
    Outline inside = side(-thickness / 2);
    std::ranges::reverse(inside);
    return Extrusion(Joined({side(thickness / 2), inside}), length, 0.08f);
}

Model brush(Color bristles) {
    constexpr float Tier = 0.38f;
    const Shape tuft = Lathe({{0.28f, 0}, {0.46f, 0.1f}, {0.46f, 0.28f}, {0.28f, Tier}}, 70, 22);
    Model roller;
    roller.Add(tuft).At({0, 0.25f, 0}).Repeated(3, {0, 2 * Tier, 0}).Painted(bristles).Matt();
    roller.Add(tuft).At({0, 0.25f + Tier, 0}).Repeated(3, {0, 2 * Tier, 0}).Painted(Palette::White).Matt();
    roller.Add(Cylinder(0.08f, 2.9f)).At({0, 1.45f, 0}).Painted(Palette::Steel);
    return roller;
}

void addBubbles(Model& wash) {
    // (x, height over the springing, z, radius)
    for (const Vec4& bubble :
         {Vec4(-1.9f, 2.7f, 0.1f, 0.42f), Vec4(-2.3f, 2.2f, 0.2f, 0.28f), Vec4(-1.4f, 3.2f, 0, 0.24f),
          Vec4(-2.25f, 3.35f, 0.1f, 0.18f), Vec4(1.85f, 2.65f, 0.1f, 0.3f), Vec4(2.2f, 2.2f, 0.2f, 0.2f)}) {
        wash.Add(Sphere(bubble.w)).At({bubble.x, Springing + bubble.y, Mouth + bubble.z}).Painted(Foam);
    }
    for (int i = 0; i < 10; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        wash.Add(Sphere(0.15f + 0.12f * Scatter(i)))
            .At({side * (0.9f + 0.9f * Scatter(i + 10)), 0.15f * Scatter(i + 20),
                 Mouth + 0.8f + 0.8f * Scatter(i + 30)})
            .Painted(Foam);
    }
}

} // namespace

Scenery CarWash() {
    Model tunnel;
    tunnel.Add(PictogramBadge(Color::Hex(0x2F7FE0), {Pictogram::Car, Pictogram::Bubbles}))
        .At({0, Springing + 2.15f, Mouth + 0.3f});
    tunnel.Add(arch(0.6f, 0.7f)).At({0, 0, Mouth - 0.1f}).Painted(Palette::Blue).Glossy(0.5f);
    tunnel.Add(arch(0.3f, 0.54f)).At({0, 0, 0.1f - Mouth}).Repeated(3, {0, 0, 1.8f}).Painted(Palette::White);
    tunnel.Add(arch(Length, 0.4f)).Painted({Color::Hex(0x8FDCF8), 0.6f, 0.15f, 0.3f});
    tunnel.Add(brush(Palette::Yellow)).At({1.45f, 0, Mouth + 0.55f});
    tunnel.Add(brush(Palette::Pink)).At({-1.45f, 0, Mouth + 0.55f});
    // A short fringe at the exit: it hangs above the top brush at its highest, so that the brush stays in sight from
    // beyond the exit.
    const Shape strip = Box({0.3f, StripLength, 0.05f});
    const float stripMiddle = StripFoot + StripLength / 2;
    tunnel.Add(strip).At({-1.08f, stripMiddle, Mouth - 0.2f}).Repeated(4, {0.72f, 0, 0}).Painted(Palette::White);
    tunnel.Add(strip).At({-0.72f, stripMiddle, Mouth - 0.2f}).Repeated(3, {0.72f, 0, 0}).Painted(Palette::Blue);
    addBubbles(tunnel);

    Scenery wash;
    wash.Place(std::move(tunnel), Vec3(0), 0, {4.6f, Length});
    wash.Place(TrafficCone(), {-2.7f, 0, Mouth + 1.6f}, 0, Vec2(0.3f));
    wash.Place(TrafficCone(), {-3.3f, 0, Mouth + 0.9f}, 30, Vec2(0.3f));
    wash.Ground.Add(RoadArrow()).At({0, -GroundLevel::Paint, Mouth + 1.6f});
    wash.Ground.Add(
        Surface({{-1.9f, -Mouth - 0.5f}, {1.9f, Mouth + 3}}, GroundLevel::Paint, Color::Hex(0x9ED4EE), 0.6f));
    return wash;
}

} // namespace Pellbrook::Content::Station
