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
    roller.Add(Cylinder(0.05f, length + 0.4f)).Painted(Palette::Steel);
    for (const float end : {-1.0f, 1.0f}) {
        roller.Add(Cylinder(radius * 0.6f, 0.06f, 0.02f)).At({0, end * (length / 2 + 0.05f), 0}).Painted(Palette::Navy);
    }
    Model along;
    along.Add(std::move(roller)).Along(Axis::Forward);
    return along;
}

Model FoamMark() {
    Model foam;
    foam.Add(Sphere(0.07f)).Scaled({1, 0.45f, 1}).Painted(Foam);
    foam.Add(Sphere(0.045f)).Scaled({1, 0.6f, 1}).At({0.055f, 0.012f, 0.03f}).Painted(Foam);
    foam.Add(Sphere(0.04f)).Scaled({1, 0.6f, 1}).At({-0.05f, 0.015f, -0.035f}).Painted(Foam);
    foam.Add(Sphere(0.03f)).Scaled({1, 0.7f, 1}).At({0.01f, 0.03f, -0.055f}).Painted(Foam);
    return foam;
}

} // namespace Pellbrook::Content::WashTunnel
