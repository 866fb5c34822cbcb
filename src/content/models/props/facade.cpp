/*
 * Builds flat and boxy wall parts, each call returning a fresh Model with no state kept between
 * calls. Flat pieces get a half turn so that they look out along +Z, and they stand a centimetre
 * or so in front of what lies behind them, because surfaces in one plane would flicker. Panel and
 * GlassPane are the pieces that Window and Door set in front of solid boxes.
 */
#include "content/models/props/facade.h"

#include "content/palette.h"
#include "engine/mesh/kit.h"

namespace Pellbrook::Content::Props {

using namespace Engine;

namespace {

constexpr Finish SkyGlass{Color::Hex(0x8AD4FA), 0.5f, 0.3f, 0.55f};
constexpr Finish Reflection{Color::Hex(0xC4ECFF), 0.1f, 0.35f, 0.35f};
constexpr Vec3 FaceFront{0, 180, 0};

// Works in fractions of the pane, -0.5 to 0.5, and scales at the end. The top edge is shifted by
// Slant, so from + width + 0.35 must not pass 0.5: -0.38 and 0.2 give a top edge from -0.03 to
// 0.17.
Outline streak(Vec2 pane, float from, float width) {
    constexpr float Slant = 0.35f;
    Outline corners{{from, -0.5f}, {from + width, -0.5f}, {from + width + Slant, 0.5f}, {from + Slant, 0.5f}};
    for (Vec2& corner : corners) {
        corner *= pane;
    }
    return corners;
}

} // namespace

Model Panel(Vec2 size, Color color) {
    Model panel;
    panel.Add(Quad(size)).Turned(FaceFront).Painted(color);
    return panel;
}

Model GlassPane(Vec2 size) {
    Model pane;
    pane.Add(Polygon(streak(size, -0.38f, 0.2f))).Turned(FaceFront).At({0, 0, 0.012f}).Painted(Reflection);
    pane.Add(Polygon(streak(size, -0.1f, 0.07f))).Turned(FaceFront).At({0, 0, 0.012f}).Painted(Reflection);
    pane.Add(Quad(size)).Turned(FaceFront).Painted(SkyGlass);
    return pane;
}

Model Window(Vec2 size) {
    Model window;
    // The frame is a solid box with its front at z 0.06, so the glass at 0.075, its streaks at
    // 0.087 and this bar at 0.105 must keep that order.
    window.Add(Panel({0.07f, size.y}, Palette::White)).At({0, 0, 0.105f});
    window.Add(GlassPane(size)).At({0, 0, 0.075f});
    window.Add(Box({size + 0.24f, 0.12f})).Painted(Palette::White);
    window.Add(Box({size.x + 0.4f, 0.12f, 0.26f})).At({0, -size.y / 2 - 0.12f, 0.06f}).Painted(Palette::White);
    return window;
}

Model RoundWindow(float radius) {
    Model window;
    window.Add(Polygon(Circle(radius, 14))).Turned(FaceFront).At({0, 0, 0.07f}).Painted(SkyGlass);
    window.Add(Polygon(Circle(radius + 0.12f, 14))).Turned(FaceFront).At({0, 0, 0.04f}).Painted(Palette::White);
    return window;
}

Model Door(Color paint) {
    Model door;
    door.Add(GlassPane({0.5f, 0.5f})).At({0, 1.42f, 0.12f});
    door.Add(Panel({0.1f, 0.1f}, Palette::Gold)).At({-0.3f, 0.9f, 0.12f});
    door.Add(Box({0.92f, 1.85f, 0.2f})).At({0, 0.95f, 0}).Painted(paint);
    door.Add(Box({1.2f, 2.04f, 0.12f})).At({0, 1.02f, 0}).Painted(Palette::White);
    door.Add(Box({1.4f, 0.16f, 0.7f})).At({0, 0.03f, 0.3f}).Painted(Palette::Kerb);
    return door;
}

Model Awning(float width, float reach, Color stripes) {
    // Twice a whole number plus one is odd, so both outer stripes take the `stripes` colour: a
    // width of 5.5 gives 6 * 2 + 1 = 13.
    const int count = static_cast<int>(width / 0.9f) * 2 + 1;
    const float stripe = width / static_cast<float>(count);
    const float drop = reach * 0.55f;
    const auto ring = [&](float x) {
        Path points{{x, -drop, 0}};
        // The quarter arc leaves the wall at the origin's height and ends at {x, -drop, reach},
        // where the scallops hang.
        for (const Vec2& point : Arc({0, 0}, 1, 90, 0, 3)) {
            points.emplace_back(x, drop * (point.y - 1), reach * point.x);
        }
        return points;
    };
    Model awning;
    for (int i = 0; i < count; ++i) {
        const float x = stripe * (static_cast<float>(i) + 0.5f) - width / 2;
        const Finish cloth{i % 2 == 0 ? stripes : Palette::White, 0.1f, 0.1f, 0.05f};
        awning.Add(Loft({ring(x - stripe / 2), ring(x + stripe / 2)}, 40)).Painted(cloth);
        awning.Add(TwoSided(Polygon(Arc({0, 0}, stripe / 2, 180, 360, 5)))).At({x, -drop, reach}).Painted(cloth);
    }
    return awning;
}

Model AirConditioner() {
    Model unit;
    unit.Add(RoundedBox({1.2f, 0.66f, 1.15f}, 0.1f)).At({0, 0.33f, 0}).Painted(Palette::Chrome);
    unit.Add(FlatPolygon(Circle(0.44f, 14))).At({0, 0.675f, 0}).Painted(Palette::Slate);
    unit.Add(FlatPolygon(Cross(0.7f, 0.16f))).At({0, 0.69f, 0}).Turned({0, 30, 0}).Painted(Palette::Steel);
    return unit;
}

Model SolarPanel(Vec2 size) {
    constexpr float Frame = 0.06f;
    // Size 1.3 by 0.65 gives 2 by 1 cells with a step of 0.62 by 0.59. Tiles are 0.06 smaller than
    // the step, which leaves 0.06 of frame between and around them.
    const Vec2i cells = glm::max(Vec2i(size / 0.62f), 1);
    const Vec2 step = (size - Frame) / Vec2(cells);
    const Vec2 first = step * (1.0f - Vec2(cells)) / 2.0f;
    Model panel;
    panel.Add(FlatPolygon(RoundedRectangle(step - Frame, 0)))
        .At({first.x, 0.062f, first.y})
        .Repeated(cells.x, {step.x, 0, 0})
        .Repeated(cells.y, {0, 0, step.y})
        .Painted({Color::Hex(0x3E6FD0), 0.8f, 0.1f, 0});
    panel.Add(Box({size.x, 0.1f, size.y})).Painted(Palette::White);
    return panel;
}

} // namespace Pellbrook::Content::Props
