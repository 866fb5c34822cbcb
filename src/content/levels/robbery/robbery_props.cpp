#include "content/levels/robbery/robbery_props.h"

#include "content/palette.h"
#include "content/station/models/brand.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::RobberyKit {

using namespace Engine;

namespace {

constexpr Color Canvas = Color::Hex(0xB98A5E);
constexpr Color CanvasDark = Color::Hex(0x8A5A3C);
constexpr Color Beam = Color::Hex(0xFFE36B, 0.45f);

/// Sack radii for each fill.
constexpr std::array<Vec3, 3> SackRadii{Vec3{0.11f, 0.06f, 0.07f}, {0.15f, 0.13f, 0.13f}, {0.2f, 0.2f, 0.18f}};

} // namespace

Model AlarmPlinth() {
    Model plinth;
    plinth.Add(RoundedBox({AlarmWidth, PlinthHeight, AlarmWidth}, 0.02f, 0.05f))
        .At({0, PlinthHeight / 2, 0})
        .Painted(Palette::Yellow);
    plinth.Add(RoundedBox({AlarmWidth + 0.02f, 0.012f, AlarmWidth + 0.02f}, 0.005f, 0.06f))
        .At({0, 0.006f, 0})
        .Painted(Palette::Navy);
    // Warning stripes round the plinth's sides.
    plinth.Add(Box({AlarmWidth + 0.004f, 0.012f, AlarmWidth + 0.004f}))
        .At({0, PlinthHeight * 0.55f, 0})
        .Painted(Palette::Ink);
    plinth.Add(Torus(0.066f, 0.012f)).At({0, PlinthHeight, 0}).Painted(Palette::Chrome).Glossy();
    return plinth;
}

Model AlarmCap() {
    // White, so that its material's colour alone gives the cap its red, and a pushed cap's grey reads as grey.
    Model cap;
    cap.Add(Cylinder(0.058f, 0.03f, 0.008f)).At({0, 0.015f, 0}).Painted(Palette::White).Glossy(0.6f);
    cap.Add(Ellipsoid({0.058f, 0.04f, 0.058f})).At({0, 0.03f, 0}).Painted(Palette::White).Glossy(0.7f);
    return cap;
}

Model AlarmShine() {
    Model shine;
    shine.Add(Ellipsoid({0.018f, 0.008f, 0.012f})).At({-0.018f, 0.066f, -0.016f}).Painted(Palette::White).Glowing(0.5f);
    return shine;
}

Model MoneyBag(int fill) {
    const Vec3 radii = SackRadii.at(static_cast<std::size_t>(std::clamp(fill, 0, 2)));
    Model bag;
    // It hangs from the neck, so the sack lies below the origin.
    bag.Add(Superellipsoid(radii, 2.4f)).At({0, -0.06f - radii.y, 0}).Painted(Canvas);
    bag.Add(Cone(0.03f, 0.06f, 0.05f)).At({0, -0.06f, 0}).Painted(CanvasDark);
    bag.Add(Torus(0.032f, 0.01f)).At({0, -0.035f, 0}).Painted(Palette::Ink);
    bag.Add(Cone(0.05f, 0.05f, 0.012f)).At({0, -0.035f, 0}).Painted(Canvas);
    if (fill > 0) {
        // Coins peep out of a bag that has been fed.
        bag.Add(Cylinder(0.03f, 0.008f))
            .At({0.02f, -0.005f, 0.01f})
            .Turned({70, 0, 20})
            .Painted(Palette::Gold)
            .Glossy();
        bag.Add(Cylinder(0.03f, 0.008f)).At({-0.02f, 0, -0.01f}).Turned({-60, 0, -10}).Painted(Palette::Gold).Glossy();
    }
    bag.Add(Station::Lettering("$", 0.1f + 0.05f * static_cast<float>(fill), Palette::Ink))
        .At({0, -0.06f - radii.y, radii.z + 0.004f});
    return bag;
}

Model SightCone(float length, float radius) {
    Model cone;
    cone.Add(Cone(radius, length)).Along(-Axis::Forward).At({0, 0, length / 2}).Painted(Beam).Shaded(0).Glowing(1);
    return cone;
}

} // namespace Pellbrook::Content::RobberyKit
