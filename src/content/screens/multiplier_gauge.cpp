/*
 * Builds a fan-shaped dial whose bands and labels both come from the thresholds in Gauge::Bands,
 * so the two cannot disagree. sectors() turns the thresholds into ranges, once for painting and
 * once for placing the labels. Angles count from straight up and grow to the left, and radii count
 * from the hub; the dial is painted about its own middle, so hub-based points are moved by
 * -DialCenter. Each label then watches the needle for itself.
 */
#include "content/screens/multiplier_gauge.h"

#include "content/ui/sprite_cache.h"

namespace Pellbrook::Content {
namespace {

using Gauge = UICompleteCommonGauge;

constexpr float OuterRadius = 615;
constexpr float InnerRadius = 405;
constexpr float LabelRadius = 520;
constexpr float NeedleLength = 440;
constexpr float FrameWidth = 22;
constexpr float LipHeight = 18;
/// The outer bands reach a little beyond the needle's swing, so that it never points at the frame.
constexpr float EdgeAngle = Gauge::LimitAngle + 6;
/// From the hub to the middle of the dial's picture.
const Vec2 DialCenter{0, 280};

/// One band as it is drawn. Angles are the needle's.
struct Sector {
    float Right;
    float Left;
    int Factor;

    float Middle() const { return (Left + Right) / 2; }
};

// Walks the bands from the left end to the right, each starting where the one before ended. With
// Above values of 30, -10 and -50, the ranges would be EdgeAngle to 30, 30 to -10, and -10 to
// -EdgeAngle, as the last threshold is overwritten to fill the fan. Needs at least one band, and
// Above in falling order.
std::vector<Sector> sectors() {
    std::vector<Sector> all;
    for (const Gauge::Band& band : Gauge::Bands) {
        all.push_back({band.Above, all.empty() ? EdgeAngle : all.back().Right, band.Factor});
    }
    all.back().Right = -EdgeAngle;
    return all;
}

// Factors 2, 3 and 4 map to places 0, 1 and 2; any other makes at() throw.
const Hue& hueOf(int factor) {
    constexpr std::array ByFactor{&Hues::Green, &Hues::Orange, &Hues::Red};
    return *ByFactor.at(factor - 2);
}

// At angle 0 this is straight above the hub; at angle 90 and radius 100 it is (-100, 0).
Vec2 onDial(float angle, float radius) {
    return Vec2(-std::sin(glm::radians(angle)), std::cos(glm::radians(angle))) * radius;
}

// Band counts its angles from the right and not from the top, hence the added 90.
FlatShape arc(float innerRadius, float outerRadius, float right, float left) {
    return FlatShape::Band(innerRadius, outerRadius, 90 + right, 90 + left).Moved(-DialCenter);
}

void paintHousing(Painter& painter) {
    const FlatShape fan = arc(0, OuterRadius, -EdgeAngle, EdgeAngle);
    const FlatShape frame = fan.Grown(FrameWidth);
    painter.Fill(frame.Grown(RimWidth).Moved({0, -LipHeight - 12}), UiColors::Shadow, 4);
    painter.FillOutlined(frame | frame.Moved({0, -LipHeight}), UiColors::PaperLip, RimWidth, UiColors::Ink);
    painter.Fill(frame, Colors::White);
    painter.Fill(arc(0, InnerRadius - 16, -EdgeAngle, EdgeAngle).Grown(-8).Grown(8),
                 VerticalGradient(-DialCenter.y, Color::Hex(0x4A62B8), InnerRadius - DialCenter.y, UiColors::Ink));
}

void paintScale(Painter& painter) {
    constexpr int TicksEachSide = 8;
    for (int tick = -TicksEachSide; tick <= TicksEachSide; ++tick) {
        const float angle = Gauge::LimitAngle * static_cast<float>(tick) / TicksEachSide;
        // Gives nine long marks and eight short ones. A negative odd tick leaves -1, which is not
        // 0 either, so both sides match.
        const bool isLong = tick % 2 == 0;
        const FlatShape mark =
            FlatShape::Capsule(onDial(angle, InnerRadius - 42), onDial(angle, InnerRadius - (isLong ? 76 : 56)), 4);
        painter.Fill(mark.Moved(-DialCenter), Color::Hex(0xBFD4FF, isLong ? 1 : 0.6f));
    }
}

void paintBand(Painter& painter, const Sector& sector) {
    const Hue& hue = hueOf(sector.Factor);
    const Paint glossy = [hue](Vec2 point) {
        // Undoes the move made in arc(), since points come from the sprite's middle while the
        // shading follows the distance from the hub.
        const float radius = glm::length(point + DialCenter);
        const Color plain = Lerp(hue.Bottom, hue.Top, InverseLerp(InnerRadius + 60, OuterRadius + 30, radius));
        return Lerp(plain, Colors::White, 0.18f * SmoothStep(OuterRadius - 64, OuterRadius - 61, radius));
    };
    painter.Fill(arc(InnerRadius, OuterRadius, sector.Right, sector.Left).Grown(-4), glossy);
}

SpritePtr dialSprite() {
    return SharedSprite("MultiplierDial", {.Size = {960, 740}}, [](Painter& painter) {
        paintHousing(painter);
        paintScale(painter);
        for (const Sector& sector : sectors()) {
            paintBand(painter, sector);
        }
    });
}

/// Points up from the middle of its bottom edge.
SpritePtr needleSprite() {
    return SharedSprite(
        "MultiplierNeedle", {.Size = {60, NeedleLength}, .Overhang = Insets::All(16)}, [](Painter& painter) {
            constexpr float Half = NeedleLength / 2;
            const FlatShape needle = FlatShape::Polygon({{-20, -Half}, {20, -Half}, {1, Half}, {-1, Half}}).Grown(6);
            painter.FillOutlined(needle, Colors::White, 7, UiColors::Ink);
            painter.Fill(needle & FlatShape::RoundedBox({{0, -Half}, {40, Half + 10}}, 0), Color::Hex(0xD9E1F7));
        });
}

SpritePtr hubSprite() {
    return SharedSprite("MultiplierHub", {.Size = Vec2(170)}, [](Painter& painter) {
        painter.Fill(FlatShape::Circle({0, -10}, 70), UiColors::Shadow, 4);
        painter.FillOutlined(FlatShape::Circle({0, 0}, 64), UiColors::PaperLip, 7, UiColors::Ink);
        painter.Fill(FlatShape::Ellipse({0, 4}, {62, 59}), Colors::White);
        painter.Fill(FlatShape::Circle({0, 3}, 32), VerticalGradient(-30, Hues::Red.Bottom, 35, Hues::Red.Top));
        painter.Fill(FlatShape::Circle({-10, 15}, 7), Colors::White.WithAlpha(0.7f));
    });
}

struct SwellsUnderNeedleFields {
    ObjectRef _needle;
    Sector _sector{};
};

/// Enlarges a band's label while the needle is on that band.
class SwellsUnderNeedle : public Authored<SwellsUnderNeedleFields> {
    void OnLateUpdate() override {
        constexpr float Swollen = 1.22f;
        constexpr float Rate = 28;
        // Brings an angle such as 330 to -30, the range in which the sectors are written.
        const float angle = std::remainder(_needle->LocalEuler().z, 360.0f);
        // Only the left end counts as inside, so a needle on a shared edge swells one label and
        // not two.
        const float goal = angle > _sector.Right && angle <= _sector.Left ? Swollen : 1;
        // Closes the gap at the same pace whatever the frame rate: at 60 frames a second exp(-28 /
        // 60) is about 0.63, so some 37% of it goes each frame.
        Object()->SetLocalScale(std::lerp(goal, Object()->LocalScale().x, std::exp(-Rate * Time::Delta())));
    }
};

} // namespace

Ref<UICompleteCommonGauge> MultiplierGauge(UiBuilder parent, Vec2 hub) {
    // The sprite's middle goes DialCenter above the hub, so within the gauge the hub is at
    // -DialCenter.
    const UiBuilder gauge = parent.Child("Gauge").Place(hub + DialCenter, dialSprite()->Size()).Shows(dialSprite());
    const UiBuilder needle =
        gauge.Child("Needle").Pivot(Anchor::Bottom).Place(-DialCenter, needleSprite()->Size()).Shows(needleSprite());
    gauge.Child("Hub").Place(-DialCenter, hubSprite()->Size()).Shows(hubSprite());
    for (const Sector& sector : sectors()) {
        const float size = 36 + 14 * static_cast<float>(sector.Factor);
        gauge.Child("Factor")
            .Place(onDial(sector.Middle(), LabelRadius) - DialCenter, {200, 130})
            .Turned(sector.Middle())
            .Says(fmt::format("×{}", sector.Factor), LabelStyle(hueOf(sector.Factor), size).OnOneLine())
            .Add<SwellsUnderNeedle>({._needle = needle, ._sector = sector});
    }
    return gauge.Add<Gauge>({._rotation = needle});
}

} // namespace Pellbrook::Content
