/*
 * Paints the sprites of the hints out of simple shapes: the glove, the arrow, the dots and the
 * ring. The public functions pass a name, a frame and a painting function to SharedSprite.
 * Coordinates start at the middle of the sprite, with y upwards. Both hands come from one routine,
 * which turns the shapes but not the direction of light and shadow.
 */
#include "content/ui/hint_sprites.h"

#include "content/ui/sprite_cache.h"

namespace Pellbrook::Content::Sprites {

namespace {

constexpr Color GloveShade = Color::Hex(0xCBD4F2);
constexpr float GloveRim = 7.5f;
// The fingertip pivots are fractions of this size: 0.37 and 0.96 give about (-35, 153), just
// inside the top of the index finger, which ends at 164. Change the size or that finger and the
// pivots must follow.
const Vec2 HandSize{272, 332};

// The fingers are united first and then melted into the palm as one, and the thumb joins last with
// a wider blend.
FlatShape glove() {
    const FlatShape index = FlatShape::Capsule({-36, 136}, {-34, 10}, 28);
    const FlatShape middle = FlatShape::Capsule({17, 44}, {15, -10}, 26);
    const FlatShape ring = FlatShape::Capsule({64, 32}, {60, -20}, 25);
    const FlatShape little = FlatShape::Capsule({106, 12}, {100, -34}, 23);
    const FlatShape palm = FlatShape::RoundedBox({{-62, -122}, {123, 20}}, 68);
    const FlatShape thumb = FlatShape::Capsule({-104, -6}, {-44, -76}, 27);
    return (index | middle | ring | little).Melted(palm, 6).Melted(thumb, 10);
}

// Neighbouring fingers overlap, so their union shows no line between them, and these strokes draw
// it. The index finger ends near x = -8, the middle one begins near -9, and the first crease runs
// at -7. They must move with the fingers.
FlatShape creases() {
    constexpr float Width = 3.5f;
    return FlatShape::Capsule({-7, 56}, {-7, 14}, Width) | FlatShape::Capsule({42, 46}, {40, 6}, Width) |
           FlatShape::Capsule({87, 28}, {83, -8}, Width) | FlatShape::Capsule({-64, -6}, {-61, -32}, Width);
}

FlatShape stitches() {
    constexpr float Width = 4.5f;
    return FlatShape::Capsule({-4, -42}, {3, -78}, Width) | FlatShape::Capsule({31, -42}, {31, -80}, Width) |
           FlatShape::Capsule({66, -46}, {59, -80}, Width);
}

/// `turn` is 0 for a hand that points up and 180 for one that points down; the light comes from the top left in both.
void paintHand(Painter& painter, float turn) {
    const FlatShape hand = glove().Turned(turn);
    const FlatShape cuff = FlatShape::RoundedBox({{-42, -160}, {104, -110}}, 24).Turned(turn);
    const bool isUpright = turn == 0;
    // A gradient is given by heights and does not turn with the shape. The turned cuff lies
    // between 110 and 160, so it gets its own, with the same colour at the end near the palm.
    const Paint cuffPaint = isUpright ? VerticalGradient(-160, Hues::Blue.Bottom, -110, Hues::Blue.Top)
                                      : VerticalGradient(110, Hues::Blue.Top, 160, Hues::Blue.Bottom);
    // The offset is not turned, so the shadow falls to the lower right of either hand.
    painter.Fill((hand | cuff).Grown(GloveRim).Moved({8, -14}), UiColors::Shadow, 10);
    painter.FillOutlined(hand, GloveShade, GloveRim, UiColors::Ink);
    // The white covers only what the hand shares with a copy of itself moved up and left, which
    // leaves a band of shade along the lower right edges.
    painter.Fill(hand & hand.Moved({-11, 12}), Colors::White);
    painter.Fill(stitches().Turned(turn), GloveShade);
    painter.Fill(creases().Turned(turn), UiColors::Ink);
    // Painted after the hand to cover the end of the palm, which reaches 12 units into the cuff.
    painter.FillOutlined(cuff, cuffPaint, GloveRim, UiColors::Ink);
    painter.Fill(FlatShape::Capsule({-18, -124}, {44, -124}, 5).Turned(turn), Colors::White.WithAlpha(0.55f));
}

} // namespace

SpritePtr Hand() {
    return SharedSprite("Hand", {.Size = HandSize, .Overhang = {10, 28, 20, 10}},
                        [](Painter& painter) { paintHand(painter, 0); });
}

SpritePtr HandPointingDown() {
    // The shadow keeps its direction while the hand turns, so the room needed around the edges
    // differs from that of the upright hand.
    return SharedSprite("HandPointingDown", {.Size = HandSize, .Overhang = {20, 28, 20, 28}},
                        [](Painter& painter) { paintHand(painter, 180); });
}

SpritePtr Arrow(bool hasTwoHeads) {
    constexpr float End = 104;
    // The borders of 104 keep the ends in shape and leave 8 units in the middle to stretch. The
    // head must stay out of that strip, where only the shaft may run.
    const SpriteFrame frame{
        .Size = {2 * End + 8, 128}, .Border = Insets::Symmetric(End, 0), .Overhang = Insets::All(10)};
    return SharedSprite(hasTwoHeads ? "TwoHeadedArrow" : "Arrow", frame, [hasTwoHeads](Painter& painter) {
        const FlatShape head = FlatShape::Polygon({{30, 52}, {End - 8, 0}, {30, -52}}).Grown(10);
        const FlatShape shaft = FlatShape::Capsule({hasTwoHeads ? 0 : -End + 24, 0}, {40, 0}, 24);
        // For two heads only the right half is drawn, with the shaft starting at the middle, and
        // then mirrored.
        const FlatShape arrow = hasTwoHeads ? (shaft | head).Mirrored() : shaft | head;
        painter.FillOutlined(arrow, Hues::Orange.Bottom, 7, Hues::Orange.Rim);
        painter.Fill(arrow.Grown(-8), Hues::Orange.Top, 10);
    });
}

SpritePtr TrailDot() {
    return SharedSprite("TrailDot", {.Size = Vec2(32), .Overhang = Insets::All(8)}, [](Painter& painter) {
        painter.FillOutlined(FlatShape::Circle({0, 0}, 14), Hues::Orange.Top, RimWidth, Hues::Orange.Rim);
    });
}

SpritePtr GoalRing() {
    return SharedSprite("GoalRing", {.Size = Vec2(160), .Overhang = Insets::All(8)}, [](Painter& painter) {
        for (const float middle : {45.0f, 135.0f, 225.0f, 315.0f}) {
            // Each dash spans 56 degrees, the first from 17 to 73, which leaves gaps of 34.
            // Growing the thin band by 7 rounds its ends and makes it 15 thick.
            const FlatShape dash = FlatShape::Band(71, 72, middle - 28, middle + 28).Grown(7);
            painter.FillOutlined(dash, Hues::Orange.Top, RimWidth, Hues::Orange.Rim);
        }
    });
}

} // namespace Pellbrook::Content::Sprites
