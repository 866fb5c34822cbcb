/*
 * Draws a winding road on a meadow and tells where a given share of its length lies. heightOf,
 * directionOf and bendCenterAfter fix the geometry for the pieces of the road, and RoadmapPoint
 * walks the same straights and bends, so the dashes stay on the road if its constants change. The
 * parts are laid from the ground up: meadow, road, dashes, trees, and the pictures at both ends.
 */
#include "content/screens/roadmap_board.h"

#include "content/ui/icons.h"
#include "content/ui/sprite_cache.h"

#include <numbers>

namespace Pellbrook::Content {
namespace {

// The road starts at the top left, and runs down in straights that are joined by half circles.
constexpr int StraightCount = 6;
// Sideways the road takes 590 / 2 + 104 + 38 + 9 = 446 from the middle, out of the board's 505.
constexpr float StraightLength = 590;
constexpr float BendRadius = 104;
constexpr float BendLength = BendRadius * std::numbers::pi_v<float>;
constexpr float RoadLength = StraightCount * StraightLength + (StraightCount - 1) * BendLength;
// Puts the straights at 516, 308, 100, -108, -316 and -524, evenly about -4.
constexpr float TopStraightY = (StraightCount - 1) * BendRadius - 4;

constexpr float RoadHalfWidth = 38;
constexpr float KerbWidth = 9;
constexpr Color Asphalt = Color::Hex(0x646E96);
constexpr Color Kerb = Color::Hex(0xFBF4E8);

float heightOf(int straight) {
    return TopStraightY - 2 * BendRadius * static_cast<float>(straight);
}

/// 1 for a straight that runs to the right, else -1.
float directionOf(int straight) {
    return straight % 2 == 0 ? 1 : -1;
}

// After straight 0 this is (295, 412), halfway between the straights at 516 and 308.
Vec2 bendCenterAfter(int straight) {
    return {directionOf(straight) * StraightLength / 2, heightOf(straight) - BendRadius};
}

/// Bulges to the right of its middle.
SpritePtr bendSprite() {
    return SharedSprite("RoadmapBend", {.Size = Vec2(320)}, [](Painter& painter) {
        // A degree more than a half circle at each end, so that the bend overlaps the straights
        // and leaves no seam.
        const auto band = [](float half) { return FlatShape::Band(BendRadius - half, BendRadius + half, -91, 91); };
        painter.Fill(band(RoadHalfWidth + KerbWidth), Kerb);
        // The copy one unit to the left carries the asphalt past the kerb's ends, which could
        // otherwise show as a pale line across the road.
        painter.Fill(band(RoadHalfWidth) | band(RoadHalfWidth).Moved({-1, 0}), Asphalt);
    });
}

SpritePtr treeSprite(bool isInBloom) {
    return SharedSprite(isInBloom ? "RoadmapBlossom" : "RoadmapTree", {.Size = Vec2(96)}, [=](Painter& painter) {
        const Color leaves = Color::Hex(isInBloom ? 0xFF86AC : 0x35A856);
        const Color lit = Color::Hex(isInBloom ? 0xFFC4DA : 0x6FD25A);
        const FlatShape crown = FlatShape::Circle({0, 20}, 23) | FlatShape::Circle({17, 2}, 19).Mirrored();
        painter.Fill(FlatShape::Ellipse({3, -35}, {28, 8}), Hues::Green.Lip.WithAlpha(0.45f));
        painter.Fill(FlatShape::Capsule({0, -31}, {0, 0}, 6), Color::Hex(0xA66C48));
        painter.Fill(crown, VerticalGradient(-16, leaves, 40, lit));
        painter.Fill(FlatShape::Ellipse({-8, 29}, {8, 5}), Colors::White.WithAlpha(0.4f));
    });
}

SpritePtr flowersSprite() {
    return SharedSprite("RoadmapFlowers", {.Size = {96, 48}}, [](Painter& painter) {
        const FlatShape blade = FlatShape::Capsule({0, 0}, {0, 17}, 3.5f);
        painter.Fill((blade | blade.Turned(38) | blade.Turned(-38)).Moved({28, -12}), Color::Hex(0x58BE4E));
        for (const Vec2& center : {Vec2(-30, 5), Vec2(-4, -8)}) {
            for (const float angle : {0.0f, 72.0f, 144.0f, 216.0f, 288.0f}) {
                painter.Fill(FlatShape::Circle({0, 7}, 5).Turned(angle).Moved(center), Colors::White);
            }
            painter.Fill(FlatShape::Circle(center, 4.5f), Hues::Orange.Bottom);
        }
    });
}

/// Mown in stripes, with flowers between the straights.
void addMeadow(UiBuilder board) {
    const UiBuilder meadow = board.Child("Meadow").Inset({16, 30, 16, 16});
    meadow.Shows(Sprites::Rounded(48), Color::Hex(0x8FD65E));
    for (const float x : {-360.0f, -180.0f, 0.0f, 180.0f, 360.0f}) {
        meadow.Child("Stripe").Place({x, 0}, {90, meadow.Size().y}).Shows(nullptr, Color::Hex(0x9ADE68));
    }
    for (int straight = 0; straight < StraightCount - 1; ++straight) {
        for (const float x : {-215.0f, 135.0f}) {
            // Shifts of 0, 34 and 68 keep the clumps out of straight columns, and directionOf
            // mirrors every other row.
            const float stagger = 34 * static_cast<float>(straight % 3);
            const Vec2 place(directionOf(straight) * (x + stagger), bendCenterAfter(straight).y - 4);
            board.Child("Flowers").Place(place, flowersSprite()->Size()).Shows(flowersSprite());
        }
    }
}

void addRoad(UiBuilder board) {
    for (int straight = 0; straight < StraightCount; ++straight) {
        const Vec2 middle(0, heightOf(straight));
        board.Child("Kerb").Place(middle, {StraightLength, 2 * (RoadHalfWidth + KerbWidth)}).Shows(nullptr, Kerb);
        board.Child("Road").Place(middle, {StraightLength, 2 * RoadHalfWidth}).Shows(nullptr, Asphalt);
    }
    for (int straight = 0; straight < StraightCount - 1; ++straight) {
        const UiBuilder bend = board.Child("Bend").Place(bendCenterAfter(straight), bendSprite()->Size());
        bend.Turned(directionOf(straight) > 0 ? 0 : 180).Shows(bendSprite());
    }
}

void addCentreLine(UiBuilder board) {
    constexpr int DashCount = 29 * 4;
    for (int dash = 0; dash < DashCount; ++dash) {
        // A dash fills the middle half of its slot, leaving a quarter bare at each end, so gaps
        // match dashes. On a bend it is the chord between its two points.
        const Vec2 from = RoadmapPoint((static_cast<float>(dash) + 0.25f) / DashCount);
        const Vec2 to = RoadmapPoint((static_cast<float>(dash) + 0.75f) / DashCount);
        board.Child("Dash")
            .Place((from + to) / 2.0f, {glm::distance(from, to), 8})
            .Turned(glm::degrees(std::atan2(to.y - from.y, to.x - from.x)))
            .Shows(Sprites::Rounded(4), Color::Hex(0xFFE9A8));
    }
}

/// In the open mouth of each bend.
void addTrees(UiBuilder board) {
    for (int straight = 0; straight < StraightCount - 1; ++straight) {
        // The side away from the bend: after straight 0, which bends at the right, the tree stands
        // at (-436, 412).
        const Vec2 mouth(-directionOf(straight) * 436, bendCenterAfter(straight).y);
        board.Child("Tree").Place(mouth, Vec2(92)).Shows(treeSprite(straight % 3 == 1));
    }
}

} // namespace

Vec2 RoadmapPoint(float share) {
    const float distance = share * RoadLength;
    // A straight and its bend repeat as one unit, and truncation picks the unit. The share has to
    // lie from 0 to 1.
    const int straight = static_cast<int>(distance / (StraightLength + BendLength));
    const float along = distance - static_cast<float>(straight) * (StraightLength + BendLength);
    if (along <= StraightLength) {
        return {directionOf(straight) * (along - StraightLength / 2), heightOf(straight)};
    }
    // Measured from the top of the bend: a quarter turn after straight 0 gives (399, 412). At
    // angle 0 it meets the end of the straight, so if rounding puts share 1 just past the last
    // straight, the result is still (-295, -524).
    const float angle = (along - StraightLength) / BendRadius;
    return bendCenterAfter(straight) + BendRadius * Vec2(directionOf(straight) * std::sin(angle), std::cos(angle));
}

void RoadmapBoard(UiBuilder rect) {
    addMeadow(Panel(rect));
    addRoad(rect);
    addCentreLine(rect);
    addTrees(rect);
    rect.Child("Start").Place(RoadmapPoint(0) + Vec2(-128, 14), Vec2(104)).ShowsIcon(Icons::Get(Icon::FuelPump));
    // With an even number of straights the road ends on the left, so -124 puts the flag beyond its
    // end; an odd number would need the offset turned round.
    rect.Child("Finish").Place(RoadmapPoint(1) + Vec2(-124, 14), Vec2(104)).ShowsIcon(Icons::Get(Icon::Flag));
}

} // namespace Pellbrook::Content
