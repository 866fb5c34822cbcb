/*
 * Paints the surfaces of the UI and shares them by name. `stripFrame` and `boxFrame` describe a
 * small picture with fixed ends or corners and 8 units between them to stretch, so a strip has to
 * be shown at the height it was painted for. Painting goes from the back: shadow, rim, lip, face.
 */
#include "content/ui/plate_sprites.h"

#include "content/ui/sprite_cache.h"

namespace Pellbrook::Content::Sprites {

namespace {

constexpr float StretchWidth = 8;
constexpr float ShadowDrop = 11;
// Left, bottom, right, top. The shadow reaches 4.5 + 11 below the body, and its soft edge a little
// further, so the bottom needs more room.
constexpr Insets RimAndShadow{8, 20, 8, 8};
constexpr Insets SmoothEdge = Insets::All(2);

/// Keeps its ends and stretches sideways only.
SpriteFrame stripFrame(float endWidth, float height, const Insets& overhang) {
    // Rounded up to an even number, so the border is never narrower than the round end: 47 gives
    // 48, and a width of 104.
    const float end = 2 * std::ceil(endWidth / 2);
    return {.Size = {2 * end + StretchWidth, height}, .Border = Insets::Symmetric(end, 0), .Overhang = overhang};
}

SpriteFrame boxFrame(float corner, const Insets& overhang) {
    return {.Size = Vec2(2 * corner + StretchWidth), .Border = Insets::All(corner), .Overhang = overhang};
}

void paintShadowAndRim(Painter& painter, const FlatShape& body, Color rim, float rimWidth = RimWidth) {
    // Grown 1 less than the rim, the shadow shows chiefly below. The rim is a filled shape, not a
    // ring, so the caller must paint the body over it.
    painter.Fill(body.Grown(rimWidth - 1).Moved({0, -ShadowDrop}), UiColors::Shadow, 3);
    painter.Fill(body.Grown(rimWidth), rim);
}

void paintGlossy(Painter& painter, const Rect& area, const Hue& hue, float radius) {
    const Rect face{area.Min + Vec2(0, LipOf(area.Size().y)), area.Max};
    const FlatShape body = FlatShape::RoundedBox(area, radius);
    const FlatShape top = FlatShape::RoundedBox(face, radius);
    paintShadowAndRim(painter, body, hue.Rim);
    painter.Fill(body, hue.Lip);
    painter.Fill(top, VerticalGradient(face.Min.y, hue.Bottom, face.Max.y, hue.Top));

    const float inset = std::min(10.0f, face.Size().y * 0.08f);
    const Rect sheen{{face.Min.x + inset, face.Max.y - inset - face.Size().y * 0.44f}, face.Max - inset};
    painter.Fill(FlatShape::RoundedBox(sheen, radius - inset) & top.Grown(-inset), Colors::White.WithAlpha(0.22f));

    const float glintSize = std::min(radius * 0.27f, 16.0f);
    // At most 0.6 + 0.27 of the radius from the left, the glint stays within the end that isn't
    // stretched.
    const Vec2 glintPlace(face.Min.x + radius * 0.6f, face.Max.y - radius * 0.52f);
    const FlatShape glint = FlatShape::Ellipse({0, 0}, {glintSize, glintSize / 2}).Turned(38).Moved(glintPlace);
    painter.Fill(glint, Colors::White.WithAlpha(0.8f));
}

void paintPaper(Painter& painter, const Rect& area, float radius, float lip, float rimWidth) {
    const FlatShape body = FlatShape::RoundedBox(area, radius);
    paintShadowAndRim(painter, body, UiColors::Ink, rimWidth);
    painter.Fill(body, UiColors::PaperLip);
    painter.Fill(FlatShape::RoundedBox({area.Min + Vec2(0, lip), area.Max}, radius),
                 VerticalGradient(area.Min.y + radius, UiColors::Paper, area.Max.y - radius / 2, Colors::White));
}

} // namespace

float LipOf(float height) {
    // 140 gives 15.4; from about 173 up the lip stays at 19.
    return std::min(19.0f, height * 0.11f);
}

SpritePtr Glossy(const Hue& hue, float height, float radius) {
    const SpriteFrame frame = stripFrame(radius, height, RimAndShadow);
    return SharedSprite(fmt::format("Glossy {} {} {}", NameOf(hue), height, radius), frame,
                        [=](Painter& painter) { paintGlossy(painter, Centered(frame.Size), hue, radius); });
}

SpritePtr Pill(float height) {
    const SpriteFrame frame = stripFrame(height / 2, height, RimAndShadow);
    return SharedSprite(fmt::format("Pill {}", height), frame, [=](Painter& painter) {
        const Rect area = Centered(frame.Size);
        const FlatShape body = FlatShape::RoundedBox(area, height);
        paintShadowAndRim(painter, body, UiColors::Ink);
        painter.Fill(body, UiColors::PaperLip);
        // The face is less tall than the body, so its ends curve more tightly and would stick out
        // at the sides; the cut holds them in.
        painter.Fill(FlatShape::RoundedBox({area.Min + Vec2(0, height * 0.08f), area.Max}, height) & body,
                     Colors::White);
    });
}

SpritePtr Panel() {
    constexpr float Radius = 66;
    constexpr float Lip = 20;
    // The face starts 20 above the bottom and its corner curves for 66 more. A border of 66 alone
    // would let the end of that curve stretch.
    const SpriteFrame frame = boxFrame(Radius + Lip, {10, 22, 10, 10});
    return SharedSprite("Panel", frame,
                        [=](Painter& painter) { paintPaper(painter, Centered(frame.Size), Radius, Lip, 7); });
}

SpritePtr Balloon() {
    constexpr float Radius = 66;
    const SpriteFrame frame = boxFrame(Radius, RimAndShadow);
    return SharedSprite("Balloon", frame, [=](Painter& painter) {
        const Rect area = Centered(frame.Size);
        const FlatShape body = FlatShape::RoundedBox(area, Radius);
        paintShadowAndRim(painter, body, UiColors::Ink);
        // The lowest 20 are plain `Paper`, the colour of the tail, so the two join without a line.
        painter.Fill(body, VerticalGradient(area.Min.y + 20, UiColors::Paper, 0, Colors::White));
    });
}

SpritePtr BalloonTail() {
    const SpriteFrame frame{.Size = {96, 76}, .Overhang = {8, 20, 8, 6}};
    return SharedSprite("BalloonTail", frame, [top = frame.Size.y / 2](Painter& painter) {
        // The tip, at -top + 4 and grown by 4, ends on the lower edge of the frame, 76 below the
        // balloon. The upper corners lie beyond the picture, which cuts them off.
        const FlatShape tail = FlatShape::Polygon({{-32, top + 20}, {0, -top + 4}, {44, top + 20}}).Grown(4);
        const auto below = [](float y) { return FlatShape::RoundedBox({{-100, -100}, {100, y}}, 0); };
        // The balloon's own shadow ends 11 + 5.5 - 1 = 15.5 below its edge. The tail's begins
        // there, at y 22.5, so the two don't add up.
        const float balloonShadowEnd = top - ShadowDrop - RimWidth + 1;
        painter.Fill(tail.Grown(RimWidth - 1).Moved({0, -ShadowDrop}) & below(balloonShadowEnd), UiColors::Shadow, 3);
        // Cut 1 below the balloon's edge so that no ink enters the balloon, while the fill after
        // it runs on upwards and hides the balloon's rim.
        painter.Fill(tail.Grown(RimWidth) & below(top - 1), UiColors::Ink);
        painter.Fill(tail, UiColors::Paper);
    });
}

SpritePtr Rounded(float radius) {
    const SpriteFrame frame = boxFrame(radius, SmoothEdge);
    return SharedSprite(fmt::format("Rounded {}", radius), frame, [=](Painter& painter) {
        painter.Fill(FlatShape::RoundedBox(Centered(frame.Size), radius), Colors::White);
    });
}

SpritePtr RoundedFrame(float radius, float thickness) {
    // With a thickness of 30 and a radius of 10 the border must be 30, or the sides of the frame
    // would be stretched.
    const SpriteFrame frame = boxFrame(std::max(radius, thickness), SmoothEdge);
    return SharedSprite(fmt::format("RoundedFrame {} {}", radius, thickness), frame, [=](Painter& painter) {
        const FlatShape box = FlatShape::RoundedBox(Centered(frame.Size), radius);
        painter.Fill(box - box.Grown(-thickness), Colors::White);
    });
}

SpritePtr Disc() {
    return SharedSprite("Disc", {.Size = Vec2(240), .Overhang = Insets::All(8)},
                        [](Painter& painter) { painter.Fill(FlatShape::Circle({0, 0}, 120), Colors::White); });
}

SpritePtr Ring() {
    return SharedSprite("Ring", {.Size = Vec2(240), .Overhang = Insets::All(8)}, [](Painter& painter) {
        painter.Fill(FlatShape::Circle({0, 0}, 108).Stroked(24), Colors::White);
    });
}

SpritePtr BarTrack(float height) {
    const SpriteFrame frame = stripFrame(height / 2, height, Insets::All(8));
    return SharedSprite(fmt::format("BarTrack {}", height), frame, [=](Painter& painter) {
        const FlatShape groove = FlatShape::RoundedBox(Centered(frame.Size), height);
        painter.FillOutlined(groove, Color::Hex(0x4A5588), RimWidth, UiColors::Ink);
        painter.Fill(groove & groove.Moved({0, -height * 0.2f}), UiColors::SoftInk);
    });
}

SpritePtr BarFill(const Hue& hue, float height) {
    const SpriteFrame frame = stripFrame(height / 2, height, SmoothEdge);
    return SharedSprite(fmt::format("BarFill {} {}", NameOf(hue), height), frame, [=](Painter& painter) {
        const Rect area = Centered(frame.Size);
        painter.Fill(FlatShape::RoundedBox(area, height),
                     VerticalGradient(area.Min.y, hue.Bottom, area.Max.y, hue.Top));
        // For a height of 50 the sheen runs from y 5 to 18, in the upper half, and keeps 15 from
        // each end.
        const Rect sheen{{area.Min.x + height * 0.3f, height * 0.1f}, {area.Max.x - height * 0.3f, height * 0.36f}};
        painter.Fill(FlatShape::RoundedBox(sheen, height), Colors::White.WithAlpha(0.4f));
    });
}

} // namespace Pellbrook::Content::Sprites
