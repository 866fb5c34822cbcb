/*
 * Builds the half-circle fuel gauge from sprites painted in code and joins it to the meter that
 * drives it. The layers of the dial share one size and one hub, so they line up when stacked and
 * can be filled or turned about that point. FuelGauge stacks them from back to front and hands the
 * fillable images and the needle to a RefuelingMeter. BandMarks is added last, as it needs that
 * meter: each frame it reads the fill amounts back to place the dividers and the star.
 */
#include "content/levels/refueling/fuel_gauge.h"

#include "content/ui/icons.h"
#include "content/ui/sprite_cache.h"
#include "content/ui/ui_kit.h"
#include "forecourt/refueling/refueling_data.h"
#include "forecourt/refueling/refueling_meter.h"

namespace Pellbrook::Content {
namespace {

using Refueling::RefuelingMeter;

// Radii from the hub, which is the middle of the gauge's bottom edge.
constexpr float Radius = 360;
// The bands take the ring from 238 to 360 and the fuel the disc inside 222, so 16 units of the
// dark backing show between them.
constexpr float BandsInner = 238;
constexpr float FuelOuter = 222;
constexpr float CaseWidth = 26;
/// How far the case reaches below the hub.
constexpr float Skirt = 46;
constexpr float HubRadius = 62;
constexpr float NeedleLength = 300;
constexpr float MarkSize = 88;

const Vec2 Size{2 * Radius, Radius};
const Vec2 Hub{0, -Radius / 2};
constexpr float OffScreen = 120;

/// The upper half of a ring round the hub.
FlatShape arch(float inner, float outer) {
    return FlatShape::Band(inner, outer, 0, 180).Moved(Hub);
}

// The gradient is measured from the origin, so each point is shifted by the hub first; without
// that the colours would spread from the middle of the sprite.
Paint fromHub(float inner, Color innerColor, float outer, Color outerColor) {
    return [paint = RadialGradient(inner, innerColor, outer, outerColor)](Vec2 point) { return paint(point - Hub); };
}

SpritePtr casing() {
    const SpriteFrame frame{.Size = Size, .Overhang = {44, Skirt + 44, 44, 40}};
    return SharedSprite("GaugeCase", frame, [](Painter& painter) {
        constexpr float Corner = 30;
        // The circle is made 30 too small and cut 30 above the final base, then grown by 30. The
        // radius comes out at 386 and the base 46 below the hub, with the corners of the cut
        // rounded.
        const FlatShape above = FlatShape::RoundedBox({{-2 * Radius, Hub.y - Skirt + Corner}, Size}, 0);
        const FlatShape body = (FlatShape::Circle(Hub, Radius + CaseWidth - Corner) & above).Grown(Corner);
        painter.Fill(body.Grown(7).Moved({0, -24}), UiColors::Shadow, 6);
        painter.FillOutlined(body | body.Moved({0, -14}), UiColors::PaperLip, 7, UiColors::Ink);
        painter.Fill(body, VerticalGradient(Hub.y, UiColors::Paper, -Hub.y, Colors::White));
        painter.Fill(arch(0, Radius).Grown(7), UiColors::Ink);
        painter.Fill(arch(0, FuelOuter), fromHub(HubRadius, Color::Hex(0x2F3C78), FuelOuter, Color::Hex(0x4659A8)));
    });
}

SpritePtr band(const Hue& hue) {
    // The hue's name is part of the key, or bands of different colours would share one picture.
    // The picture is a whole half ring; the image's fill decides how much of it shows.
    return SharedSprite("GaugeBand " + NameOf(hue), {.Size = Size}, [hue](Painter& painter) {
        painter.Fill(arch(BandsInner, Radius), fromHub(BandsInner, hue.Bottom, Radius, hue.Top));
        painter.Fill(arch(BandsInner, BandsInner + 12), hue.Lip);
        painter.Fill(arch(Radius - 22, Radius - 12), Colors::White.WithAlpha(0.3f));
    });
}

SpritePtr fuel() {
    return SharedSprite("GaugeFuel", {.Size = Size}, [](Painter& painter) {
        constexpr int Bubbles = 17;
        painter.Fill(arch(0, FuelOuter), fromHub(HubRadius, Hues::Orange.Bottom, FuelOuter, Hues::Orange.Top));
        for (int index = 0; index < Bubbles; ++index) {
            const float step = static_cast<float>(index);
            // Multiplying by 0.618 and keeping the fraction scatters the distances without random
            // numbers, so the picture is the same on each run. Bubble 1 lands at 98 + 80 * 0.618,
            // about 147 from the hub.
            const float distance = Lerp(HubRadius + 36, FuelOuter - 44, Wrap(step * 0.618f, 1));
            const FlatShape bubble = FlatShape::Circle({distance, 0}, 5 + 7 * Wrap(step * 0.41f, 1));
            painter.Fill(bubble.Turned(180 * (step + 0.7f) / (Bubbles + 0.4f)).Moved(Hub),
                         Colors::White.WithAlpha(0.45f));
        }
    });
}

SpritePtr ticks() {
    return SharedSprite("GaugeTicks", {.Size = Size}, [](Painter& painter) {
        constexpr int Steps = 20;
        // Ticks are 9 degrees apart, the long ones at 45, 90 and 135. Steps 0 and 20 are left out,
        // as they would lie along the flat bottom edge.
        for (int step = 1; step < Steps; ++step) {
            const bool isLong = step % 5 == 0;
            const FlatShape tick =
                FlatShape::Capsule({FuelOuter - (isLong ? 32.0f : 18.0f), 0}, {FuelOuter - 8, 0}, isLong ? 4 : 3);
            painter.Fill(tick.Turned(180.0f * static_cast<float>(step) / Steps).Moved(Hub),
                         Colors::White.WithAlpha(0.85f));
        }
    });
}

/// Points up, and turns about the middle of its bottom edge.
SpritePtr needle() {
    const SpriteFrame frame{.Size = {56, NeedleLength}, .Overhang = Insets::All(16)};
    return SharedSprite("GaugeNeedle", frame, [](Painter& painter) {
        constexpr float Half = NeedleLength / 2;
        const FlatShape blade = FlatShape::Polygon({{-19, -Half}, {19, -Half}, {0, Half - 6}}).Grown(5);
        painter.Fill(blade.Grown(10), UiColors::Ink);
        painter.FillOutlined(blade, VerticalGradient(-Half, Hues::Red.Bottom, Half, Hues::Red.Top), 4.5f,
                             Colors::White);
    });
}

SpritePtr hubCap() {
    return SharedSprite("GaugeHub", {.Size = Vec2(2 * HubRadius), .Overhang = Insets::All(10)}, [](Painter& painter) {
        painter.FillOutlined(FlatShape::Circle({0, 0}, HubRadius), UiColors::PaperLip, 7, UiColors::Ink);
        painter.Fill(FlatShape::Ellipse({0, 4}, {HubRadius - 2, HubRadius - 4}), Colors::White);
    });
}

struct BandMarksFields {
    Ref<RefuelingMeter> _meter;
    /// They turn about the hub, to the upper ends of the three bands.
    std::array<ObjectRef, 3> _dividers;
    ObjectRef _star;
};

/// Keeps the lines between the bands, and the star in the top one, where the record has put the bands.
class BandMarks : public Authored<BandMarksFields> {
    static constexpr float StarSwell = 1.5f;
    static constexpr float SwellSeconds = 0.08f;

    // Uses the range of the meter's arrow, so a mark for fill 0.5 stands halfway round that range.
    static Vec3 turnFor(float fill) {
        return {0, 0, Lerp(RefuelingMeter::ArrowDegreeMin, RefuelingMeter::ArrowDegreeMax, fill)};
    }

    void OnLateUpdate() override {
        const std::array ends{_meter->_badRange->FillAmount(), _meter->_goodRange->FillAmount(),
                              _meter->_greatRange->FillAmount()};
        for (std::size_t index = 0; index < ends.size(); ++index) {
            _dividers[index]->SetLocalEuler(turnFor(ends[index]));
        }
        // The star goes halfway between the ends of the good and the great band: with ends at 0.6
        // and 0.8 it stands at fill 0.7, 303 from the hub. Only its position is turned, so the
        // picture stays upright.
        const Vec3 outwards = FromEuler(turnFor((ends[1] + ends[2]) / 2)) * Axis::Up;
        _star->SetLocalPosition(outwards * ((BandsInner + Radius) / 2 + 4));
        _swell = MoveTowards(_swell, _meter->GetResult() == EmotionType::Star ? 1 : 0, Time::Delta() / SwellSeconds);
        _star->SetLocalScale(Lerp(1.0f, StarSwell, _swell));
    }

    float _swell = 0;
};

// The arm has no size and sits on the hub, so turning it swings the line round the dial. The line
// is 130 long and sticks out 4 past either edge of the band.
ObjectRef addDivider(UiBuilder hub) {
    const UiBuilder arm = hub.Child("Divider").Place({0, 0}, {0, 0});
    arm.Child("Line")
        .Place({0, (BandsInner + Radius) / 2}, {8, Radius - BandsInner + 8})
        .Shows(Sprites::Rounded(4), UiColors::Ink);
    return arm;
}

} // namespace

Ref<RefuelingMeter> FuelGauge(UiBuilder screen) {
    // The bottom edge starts 120 above the top of the screen, which is more than the case and its
    // shadow reach below the hub, so nothing shows until the gauge is moved down.
    const UiBuilder gauge =
        screen.Child("Gauge").Pivot(Anchor::Bottom).Place(Anchor::Top, {0, OffScreen}, Size).Shows(casing());
    const auto wedge = [gauge](std::string name, SpritePtr sprite, float fill) {
        return gauge.Child(std::move(name)).Shows(std::move(sprite)).Filled(ImageFill::HalfCircle(), fill);
    };
    // Each band covers the start of the one before it.
    const RefuelingData usual;
    wedge("Overfilled", band(Hues::Red), 1);
    // The ranges are upper ends counted from the start of the scale, not widths: with good at 0.6
    // and great at 0.8, green shows only from 0.6 to 0.8. The longest band has to be added first,
    // or it would hide the shorter ones.
    const UiBuilder great = wedge("Great", band(Hues::Green), usual.GreatRange);
    const UiBuilder good = wedge("Good", band(Hues::Orange), usual.GoodRange);
    const UiBuilder bad = wedge("Bad", band(Hues::Silver), usual.BadRange);
    const UiBuilder level = wedge("Fuel", fuel(), RefuelingMeter::StartFill);
    gauge.Child("Ticks").Shows(ticks());

    const UiBuilder hub = gauge.Child("Hub").Place(Anchor::Bottom, {0, 0}, {0, 0});
    const std::array dividers{addDivider(hub), addDivider(hub), addDivider(hub)};
    const UiBuilder star = hub.Child("Star").Place({0, 0}, Vec2(MarkSize)).ShowsIcon(Icons::Get(Icon::Star));
    const UiBuilder arrow = hub.Child("Needle").Pivot(Anchor::Bottom).Place({0, 0}, needle()->Size()).Shows(needle());
    const UiBuilder cap = hub.Child("Cap").Place({0, 0}, hubCap()->Size()).Shows(hubCap());
    cap.Child("Pump").Place({0, 4}, Vec2(MarkSize)).ShowsIcon(Icons::Get(Icon::FuelPump));

    const Ref<RefuelingMeter> meter = gauge.Add<RefuelingMeter>(
        {._gauge = level, ._arrow = arrow, ._badRange = bad, ._goodRange = good, ._greatRange = great});
    gauge.Add<BandMarks>({._meter = meter, ._dividers = dividers, ._star = star});
    return meter;
}

} // namespace Pellbrook::Content
