/*
 * Describes wheels as lathed, extruded and primitive parts lying flat, then turns the finished
 * assembly upright. A car wheel shares one tyre between two sets of metalwork: a detailed one for
 * close views and two simple shapes for wide ones. Style decides the rim's share of the radius,
 * its face and its finish. A motorcycle wheel goes its own way, with tori and tubes placed
 * symmetrically about the middle.
 */
#include "content/models/vehicles/wheel.h"

#include "content/models/vehicles/finishes.h"

namespace Pellbrook::Content::Vehicles {
namespace {

// Wheels are described lying down, outer face up, and stood up at the end. They turn, so nothing on them is shaded.
constexpr float Outer = TyreWidth / 2;
constexpr int Segments = 30;
constexpr int NutCount = 5;

// The outline starts and ends on the same point, so the fine tyre is a closed ring of rubber. Its
// heights run from -half on the inner side to +half on the outer, where the shoulder is rounder.
Shape tyre(float radius, float rim, float half) {
    return {[=](float detail) {
        const float wall = radius - rim;
        const Outline fine{{rim, -half * 0.7f},
                           {rim + wall * 0.3f, -half},
                           {radius - wall * 0.25f, -half * 0.9f},
                           {radius, -half * 0.45f},
                           {radius, half * 0.45f},
                           {radius - wall * 0.1f, half * 0.76f},
                           {radius - wall * 0.35f, half * 0.96f},
                           {rim + wall * 0.25f, half},
                           {rim, half * 0.7f},
                           {rim, -half * 0.7f}};
        // Below a detail of 0.75 the profile is left open: it drops the inner wall and the surface
        // at the rim, and keeps the tread and the outer wall.
        const Outline coarse{{radius, -half}, {radius, half * 0.55f}, {radius - wall * 0.4f, half}, {rim, half * 0.7f}};
        return Lathe(detail < 0.75f ? coarse : fine, 62, Segments).Tessellate(detail);
    }};
}

/// The rolled lip of the rim, with a dark barrel behind it.
Model rimLip(float rim) {
    Model model;
    model.Add(Lathe({{rim + 0.008f, Outer - 0.05f},
                     {rim + 0.004f, Outer - 0.008f},
                     {rim - 0.016f, Outer - 0.004f},
                     {rim - 0.032f, Outer - 0.07f},
                     {rim + 0.008f, Outer - 0.05f}},
                    80, Segments));
    model.Add(Lathe({{rim + 0.005f, -0.08f}, {rim + 0.005f, 0.08f}}, 30, 12)).Painted(Finishes::Recess);
    return model;
}

// The holes are not cut: they are dark ellipses laid on the disc at 0.74 of the rim radius, tilted
// 24 degrees to go with its slope.
Model pressedDisc(float rim, int holes) {
    Model model;
    model.Add(Lathe({{rim - 0.02f, Outer - 0.06f}, {rim * 0.6f, NutFaceOffset - 0.004f}, {rim * 0.5f, NutFaceOffset}},
                    60, Segments));
    model.Add(FlatPolygon(Ellipse({0.03f, 0.018f}, 12)))
        .Turned({24, 180, 0})
        .At({0, Outer - 0.037f, -rim * 0.74f})
        .Around(holes)
        .Painted(Finishes::Recess);
    return model;
}

// Each spoke is drawn along Y, laid flat by the quarter turn, and repeated around the hub. It
// tapers outwards: a width of 0.05 gives 0.07 at the hub and 0.05 at the rim.
Model spokes(float rim, int count, float width) {
    const Outline spoke{
        {-width * 0.7f, 0.05f}, {width * 0.7f, 0.05f}, {width / 2, rim - 0.015f}, {-width / 2, rim - 0.015f}};
    Model model;
    model.Add(Extrusion(spoke, 0.04f, 0.012f)).Turned({90, 0, 0}).At({0, NutFaceOffset - 0.022f, 0}).Around(count);
    model.Add(Cylinder(0.115f, 0.04f, 0.012f)).At({0, NutFaceOffset - 0.02f, 0});
    return model;
}

Model face(WheelStyle style, float rim) {
    switch (style) {
    case WheelStyle::Alloy:
        return spokes(rim, 7, 0.05f);
    case WheelStyle::Sport:
        return spokes(rim, 5, 0.075f);
    case WheelStyle::Rugged:
        return spokes(rim, 6, 0.085f);
    case WheelStyle::Dish:
        return pressedDisc(rim, 5);
    case WheelStyle::Steel:
        break;
    }
    // Steel leaves the switch to arrive here, as would a value outside the enum.
    return pressedDisc(rim, 8);
}

Finish rimFinish(WheelStyle style) {
    constexpr Color PaleGold = Color::Hex(0xFFD877);
    const Color metal = style == WheelStyle::Sport ? PaleGold : Palette::Chrome;
    const Color color = style == WheelStyle::Dish ? Palette::Cream : metal;
    return {.Tint = color, .Gloss = 0.7f, .SelfLight = 0.12f, .Shade = 0};
}

// The two turns must stay in this order. The first swings lying +Z to -X; the second takes -X to
// up and the outer face from +Y to +X. That is how the first nut, placed at +Z, ends straight
// above the hub.
Model standUp(Model lying) {
    Model model;
    model.Add(std::move(lying)).Turned({0, -90, 0}).Turned({0, 0, -90}).Shaded(0);
    return model;
}

} // namespace

Model CarWheel(WheelStyle style, float radius, bool withNuts) {
    // A radius of 0.35 gives a rim of 0.196 for Rugged, 0.238 for Sport and 0.224 for the others;
    // the rest is tyre wall.
    const float rim = radius * (style == WheelStyle::Rugged ? 0.56f : style == WheelStyle::Sport ? 0.68f : 0.64f);
    Model closeUp;
    closeUp.Add(rimLip(rim));
    closeUp.Add(face(style, rim));
    closeUp.Add(Lathe({{0.052f, 0}, {0.048f, 0.022f}, {0.03f, 0.038f}, {0, 0.043f}}, 60, 12))
        .At({0, NutFaceOffset, 0})
        .Painted(Palette::Steel);
    if (withNuts) {
        closeUp.Add(Lathe({{0.019f, 0}, {0.017f, 0.024f}}, 30, 6))
            .At({0, NutFaceOffset, NutCircleRadius})
            .Around(NutCount)
            .Painted(Palette::Slate);
    }
    if (style == WheelStyle::Rugged) {
        closeUp.Add(Box({0.09f, 0.115f, 0.06f}))
            .At({0, Outer - 0.058f, radius - 0.035f})
            .Around(14)
            .Painted(Finishes::Rubber);
    }

    Model wheel;
    wheel.Add(tyre(radius, rim, Outer)).Painted(Finishes::Rubber);
    wheel.Add(std::move(closeUp)).Painted(rimFinish(style)).CloseUpOnly();
    wheel.Add(Lathe({{rim, Outer - 0.04f}, {rim * 0.85f, Outer}}, 60, Segments))
        .Painted(rimFinish(style))
        .WideViewOnly();
    wheel.Add(Cone(rim * 0.4f, 0.03f, rim * 0.25f)).At({0, Outer + 0.01f, 0}).Painted(Palette::Steel).WideViewOnly();
    return standUp(std::move(wheel));
}

// `spokes` must be above zero, since the tube's thickness is 0.1 divided by it: 20 spokes are
// 0.005 thick.
Model MotorcycleWheel(float radius, float width, int spokes, Color rim) {
    const float tyreRadius = std::min(width / 2, 0.075f);
    const float rimRadius = radius - 2 * tyreRadius + 0.01f;
    const Finish metal{.Tint = rim, .Gloss = 0.8f, .SelfLight = 0.1f, .Shade = 0};
    Model wheel;
    // The tube radius stops at 0.075, and wider tyres are stretched sideways instead. A width of
    // 0.2 gives 0.075 scaled by 1.33, so the tyre is still 0.2 wide; a width of 0.12 gives 0.06
    // and no stretch.
    wheel.Add(Torus(radius - tyreRadius, tyreRadius)).Scaled({1, width / 2 / tyreRadius, 1}).Painted(Finishes::Rubber);
    // The factor 13 makes the rim 0.65 of the wheel's width: at 0.2, 0.025 is scaled by 2.6 to
    // 0.065 on either side.
    wheel.Add(Torus(rimRadius, 0.025f)).Scaled({1, width * 13, 1}).Painted(metal);
    wheel.Add(Tube({{0.03f, 0, 0}, {0, 0, rimRadius}}, 0.1f / static_cast<float>(spokes)))
        .Around(spokes)
        .Painted(metal);
    wheel.Add(Cylinder(0.085f, width * 0.6f, 0.02f)).Painted(Palette::Steel).Glossy();
    return standUp(std::move(wheel));
}

} // namespace Pellbrook::Content::Vehicles
