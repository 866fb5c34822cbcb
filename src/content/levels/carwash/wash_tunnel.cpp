#include "content/levels/carwash/wash_tunnel.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::WashTunnel {

using namespace Engine;

namespace {

constexpr Finish Foam{Color::Hex(0xF2FBFF), 0.8f, 0.35f, 0.15f};

} // namespace

Model Roller(float length, float radius, Color bristles) {
    constexpr int Tiers = 7;
    const float tier = length / Tiers;
    const float core = radius * 0.55f;
    const Shape tuft = Lathe({{core, 0}, {radius, tier * 0.22f}, {radius, tier * 0.78f}, {core, tier}}, 70, 20);
    Model roller;
    for (int i = 0; i < Tiers; ++i) {
        roller.Add(tuft)
            .At({0, -length / 2 + tier * static_cast<float>(i), 0})
            .Painted(i % 2 == 0 ? bristles : Palette::White)
            .Matt();
    }
    // Rows of bristles along it, darker than the tufts, so that one sees it turn.
    constexpr int Rows = 8;
    const Color rowColor = Lerp(bristles, Palette::Navy, 0.3f);
    for (int row = 0; row < Rows; ++row) {
        const float angle = glm::two_pi<float>() * static_cast<float>(row) / Rows;
        roller.Add(Cylinder(radius * 0.09f, length - tier * 0.3f))
            .At({std::cos(angle) * radius * 0.97f, 0, std::sin(angle) * radius * 0.97f})
            .Painted(row % 2 == 0 ? rowColor : Palette::White)
            .Matt();
    }
    roller.Add(Cylinder(0.05f, length + 0.4f)).Painted(Palette::Steel);
    for (const float end : {-1.0f, 1.0f}) {
        roller.Add(Cylinder(radius * 0.6f, 0.06f, 0.02f)).At({0, end * (length / 2 + 0.05f), 0}).Painted(Palette::Navy);
    }
    Model along;
    along.Add(std::move(roller)).Along(Axis::Forward);
    return along;
}

Model FoamMark() {
    // (x, z, radius): a loose heap of suds, heavier to one side, so that marks turned at random overlap unevenly. The
    // marks stay on the car for the whole wash, by the hundred, so each is only a few bubbles.
    constexpr std::array Bubbles{
        Vec3(0.05f, 0.01f, 0.05f),    Vec3(0.14f, -0.05f, 0.04f), Vec3(-0.05f, 0.08f, 0.034f), Vec3(0.1f, 0.11f, 0.03f),
        Vec3(-0.09f, -0.06f, 0.028f), Vec3(0.21f, 0.04f, 0.026f), Vec3(0.02f, -0.11f, 0.024f),
    };
    Model foam;
    for (const Vec3& bubble : Bubbles) {
        foam.Add(Sphere(bubble.z)).Scaled({1, 0.8f, 1}).At({bubble.x, bubble.z * 0.5f, bubble.y}).Painted(Foam);
    }
    return foam;
}

} // namespace Pellbrook::Content::WashTunnel
