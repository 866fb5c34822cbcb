/*
 * Paints pictures from flat shapes, laid from back to front round an origin in the middle, with y
 * pointing up. Each public function passes its paint to `SharedSprite`, which paints nothing for a
 * name it already holds, so a hue or a state that changes the picture has to be part of the name.
 */
#include "content/ui/ornament_sprites.h"

#include "content/ui/sprite_cache.h"

namespace Pellbrook::Content::Sprites {

namespace {

void paintRibbon(Painter& painter, const Hue& hue) {
    constexpr float Rim = 7;
    constexpr float HalfHeight = 74;
    constexpr float HalfAngle = 9.8f;
    // The arch's centre lies 2250 below the origin, so its middle line passes through the origin.
    // With 9.8 degrees to each side the band is about 2 * 2250 * sin(9.8°) = 766 wide.
    const auto arch = [](float inner, float outer, float halfAngle) {
        return FlatShape::Band(RibbonArchRadius + inner, RibbonArchRadius + outer, 90 - halfAngle, 90 + halfAngle)
            .Moved({0, -RibbonArchRadius});
    };
    const FlatShape ends =
        FlatShape::Polygon({{335, 0}, {500, -24}, {456, -86}, {484, -158}, {322, -136}}).Grown(3).Mirrored();
    // Each fold fills the corner under the band's end, near (370, -106), and joins it to the tail
    // behind.
    const FlatShape folds = FlatShape::Polygon({{320, -96}, {376, -106}, {320, -138}}).Mirrored();
    const FlatShape band = arch(-HalfHeight, HalfHeight, HalfAngle).Grown(4);

    // One shadow for the joined shapes: it is translucent, and two would darken where they
    // overlap.
    painter.Fill((ends | band).Grown(Rim).Moved({0, -11}), UiColors::Shadow, 3);
    painter.FillOutlined(ends, VerticalGradient(-160, hue.Lip, 0, Lerp(hue.Lip, hue.Bottom, 0.5f)), Rim, hue.Rim);
    painter.Fill(folds, Lerp(hue.Lip, hue.Rim, 0.7f));
    const Paint cloth = [hue](Vec2 point) {
        // Height is measured from the arch, not along y, so the shading bends with the cloth: -74
        // at the lower edge gives `Bottom`, 74 at the upper one gives `Top`.
        const float height = glm::distance(point, Vec2(0, -RibbonArchRadius)) - RibbonArchRadius;
        return Lerp(hue.Bottom, hue.Top, InverseLerp(-HalfHeight, HalfHeight, height));
    };
    painter.FillOutlined(band, cloth, Rim, hue.Rim);
    painter.Fill(arch(HalfHeight - 14, HalfHeight - 13, HalfAngle - 0.5f).Grown(4), Colors::White.WithAlpha(0.3f));
}

void paintSwitch(Painter& painter, const Rect& area, bool isOn) {
    const float radius = area.Size().y / 2;
    const Hue hue =
        isOn ? Hues::Green : Hue{Color::Hex(0x8C98C6), UiColors::SoftInk, Color::Hex(0x4A5588), UiColors::Ink};
    const FlatShape groove = FlatShape::RoundedBox(area, radius);
    painter.FillOutlined(groove, hue.Lip, RimWidth, hue.Rim);
    // The groove cut with a copy 10 lower leaves a strip of lip colour along the top, which makes
    // it look sunk.
    painter.Fill(groove & groove.Moved({0, -10}), VerticalGradient(-radius, hue.Top, radius, hue.Bottom));

    const Vec2 knob(isOn ? area.Max.x - radius : area.Min.x + radius, 0);
    const FlatShape mark =
        isOn ? FlatShape::Capsule({-18, -2}, {-6, -15}, 6) | FlatShape::Capsule({-6, -15}, {18, 12}, 6)
             : FlatShape::Circle({0, -2}, 15).Stroked(10);
    painter.Fill(mark.Moved(-knob), Colors::White.WithAlpha(isOn ? 1 : 0.6f));
    painter.FillOutlined(FlatShape::Circle(knob, radius + 3), UiColors::PaperLip, RimWidth, hue.Rim);
    painter.Fill(FlatShape::Ellipse(knob + Vec2(0, 4), {radius + 1, radius - 1}), Colors::White);
}

} // namespace

SpritePtr Ribbon(const Hue& hue) {
    // Insets run left, bottom, right, top. The tails reach y -158; growth, rim and shadow take
    // them to -179, and 80 + 104 gives room down to -184.
    return SharedSprite("Ribbon " + NameOf(hue), {.Size = {1000, 160}, .Overhang = {14, 104, 14, 8}},
                        [hue](Painter& painter) { paintRibbon(painter, hue); });
}

SpritePtr SunRays() {
    constexpr float Radius = 200;
    constexpr float RayCount = 14;
    const Paint rays = [](Vec2 point) {
        const float distance = glm::length(point);
        // The sine swings 14 times round the circle, a whole number, so no seam shows where
        // `atan2` jumps. Scaled by distance / 14 it is, close to a ray's edge, about the distance
        // to that edge, so the edges are equally soft near the middle and far out.
        const float acrossRay = std::sin(std::atan2(point.y, point.x) * RayCount) * distance / RayCount;
        const float strength = std::max(SmoothStep(-0.7f, 0.7f, acrossRay), SmoothStep(Radius / 3, 0, distance));
        return Colors::White.WithAlpha(strength * SmoothStep(Radius, 0, distance));
    };
    return SharedSprite("SunRays", {.Size = Vec2(2 * Radius)},
                        [rays](Painter& painter) { painter.Fill(FlatShape::Circle({0, 0}, Radius), rays); });
}

SpritePtr Glow() {
    return SharedSprite("Glow", {.Size = Vec2(128)},
                        [](Painter& painter) { painter.Fill(FlatShape::Circle({0, 0}, 32), Colors::White, 62); });
}

SpritePtr AdBadge(const Hue& hue) {
    const SpriteFrame frame{.Size = {124, 94}, .Overhang = Insets::All(8)};
    return SharedSprite("AdBadge " + NameOf(hue), frame, [=](Painter& painter) {
        const FlatShape screen = FlatShape::RoundedBox(Centered(frame.Size), 24);
        painter.FillOutlined(screen, UiColors::PaperLip, 6.5f, hue.Rim);
        painter.Fill(screen & screen.Moved({0, 7}), Colors::White);
        painter.Fill(FlatShape::Polygon({{-13, 23}, {22, 3}, {-13, -17}}).Grown(5),
                     VerticalGradient(-20, hue.Lip, 20, hue.Bottom));
    });
}

SpritePtr Spinner() {
    return SharedSprite("Spinner", {.Size = Vec2(96), .Overhang = Insets::All(8)}, [](Painter& painter) {
        painter.FillOutlined(FlatShape::Band(37, 38, 0, 270).Grown(9), Colors::White, RimWidth, UiColors::Ink);
    });
}

SpritePtr Switch(bool isOn) {
    const SpriteFrame frame{.Size = {196, 96}, .Overhang = Insets::All(12)};
    return SharedSprite(isOn ? "SwitchOn" : "SwitchOff", frame,
                        [=](Painter& painter) { paintSwitch(painter, Centered(frame.Size), isOn); });
}

SpritePtr Cross(const Hue& hue) {
    return SharedSprite("Cross " + NameOf(hue), {.Size = Vec2(96)}, [hue](Painter& painter) {
        const FlatShape cross =
            FlatShape::Capsule({-23, -23}, {23, 23}, 11) | FlatShape::Capsule({-23, 23}, {23, -23}, 11);
        // The lower copy thickens the outline beneath the cross from 7 to 11.
        painter.Fill(cross.Grown(7).Moved({0, -4}), hue.Rim);
        painter.FillOutlined(cross, Colors::White, 7, hue.Rim);
    });
}

} // namespace Pellbrook::Content::Sprites
