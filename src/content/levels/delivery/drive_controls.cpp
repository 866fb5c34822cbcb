/*
 * Paints the steering wheel and the gear lever from flat shapes, and lays them out with a retry
 * button and a cover for fades. Wheel and lever share a canvas, and the controller that reads them
 * is added to that same canvas once they exist. The retry button and the cover have canvases of
 * their own. The caller gets references to the parts it has to wire up.
 */
#include "content/levels/delivery/drive_controls.h"

#include "content/palette.h"
#include "content/ui/buttons.h"
#include "content/ui/icons.h"
#include "content/ui/panels.h"
#include "content/ui/sprite_cache.h"
#include "content/ui/ui_kit.h"
#include "core/localization/localization_manager.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/image.h"
#include "forecourt/gasdelivery/drive_controller.h"
#include "forecourt/gasdelivery/gear_shift.h"
#include "forecourt/gasdelivery/screen_fade.h"
#include "forecourt/gasdelivery/steering.h"
#include "forecourt/gasdelivery/steering_rotator.h"

namespace Pellbrook::Content {
namespace {

using namespace GasDelivery;

constexpr float WheelSide = 460;
const Vec2 WheelPlace{290, 330};  // from the lower left
// The height equals the wheel's, which keeps the two controls level with each other. Negative x
// leads inwards from the right edge.
const Vec2 LeverPlace{-170, 330}; // from the lower right
const Vec2 LeverSize{190, 400};
const Vec2 KnobSize{170, 120};
constexpr Color TouchedTint = Color::Hex(0xFFE9A8);
constexpr Color FadeColor = Color::Hex(0x1C2148);

constexpr float Rim = 200;
constexpr float RimThickness = 46;

// Later fills cover earlier ones: the rim hides the outer ends of the spokes, and the hub hides
// the place where they meet.
void paintWheel(Painter& painter) {
    const FlatShape rim = FlatShape::Circle({0, 0}, Rim).Stroked(RimThickness);
    // One bar runs right across and another from the middle down, which makes three spokes.
    const FlatShape spokes = FlatShape::Capsule({-Rim, 0}, {Rim, 0}, 26) | FlatShape::Capsule({0, 0}, {0, -Rim}, 26);
    const FlatShape hub = FlatShape::Circle({0, -6}, 62);
    // The shadow is cast by the union of the parts, so it does not darken where they overlap. It
    // is grown by the outline's width because the outlines are not part of the shapes.
    painter.Fill((rim | spokes | hub).Grown(RimWidth).Moved({0, -12}), UiColors::Shadow, 12);
    painter.FillOutlined(spokes, VerticalGradient(-Rim, Palette::Steel, Rim, Palette::Chrome), RimWidth, UiColors::Ink);
    painter.FillOutlined(rim, VerticalGradient(-Rim, Hues::Silver.Rim, Rim, Palette::Navy), RimWidth, UiColors::Ink);
    // Grips where the hands go, and a mark at the top that shows how far it is turned.
    for (const float angle : {-35.0f, 35.0f, 145.0f, 215.0f}) {
        // Each grip spans 28 degrees: -35 gives -49 to -21. The angles 145 and 215 mirror 35 and
        // -35 on the left.
        painter.Fill(FlatShape::Band(Rim - 16, Rim + 16, angle - 14, angle + 14), Color::Hex(0x4A5C99));
    }
    painter.Fill(FlatShape::Band(Rim - 20, Rim + 20, 84, 96), Palette::Yellow);
    painter.FillOutlined(hub, RadialGradient(0, Hues::Red.Top, 62, Hues::Red.Bottom), RimWidth, UiColors::Ink);
    painter.Fill(FlatShape::Circle({-14, 10}, 18), Colors::White.WithAlpha(0.6f));
    painter.Fill(FlatShape::Band(Rim + 4, Rim + 14, 110, 160), Colors::White.WithAlpha(0.5f));
}

SpritePtr wheelSprite() {
    // The overhang leaves room for the shadow and outline outside the nominal size, so the layout
    // can go on using `WheelSide` alone.
    return SharedSprite("SteeringWheel", {.Size = Vec2(WheelSide), .Overhang = Insets::All(24)}, paintWheel);
}

SpritePtr leverSlot() {
    return SharedSprite("LeverSlot", {.Size = LeverSize, .Overhang = Insets::All(20)}, [](Painter& painter) {
        const FlatShape plate = FlatShape::RoundedBox(Centered(LeverSize), 60);
        // With its round ends the slot reaches from -129 to 149, within the plate's half height of
        // 200.
        const FlatShape slot = FlatShape::Capsule({0, -105}, {0, 125}, 24);
        painter.Fill(plate.Grown(RimWidth).Moved({0, -10}), UiColors::Shadow, 10);
        painter.FillOutlined(plate, VerticalGradient(-200, Palette::Navy, 200, Color::Hex(0x4A5C99)), RimWidth,
                             UiColors::Ink);
        painter.Fill(slot, Palette::Ink);
    });
}

SpritePtr leverKnob() {
    return SharedSprite("LeverKnob", {.Size = KnobSize, .Overhang = Insets::All(20)}, [](Painter& painter) {
        const FlatShape knob = FlatShape::RoundedBox(Centered(KnobSize), 50);
        painter.Fill(knob.Grown(RimWidth).Moved({0, -10}), UiColors::Shadow, 10);
        painter.FillOutlined(knob, VerticalGradient(-60, Hues::Orange.Bottom, 60, Hues::Orange.Top), RimWidth,
                             Hues::Orange.Rim);
        painter.Fill(FlatShape::Capsule({-40, 30}, {40, 30}, 9), Colors::White.WithAlpha(0.45f));
    });
}

Ref<Steering> addWheel(UiBuilder screen) {
    // The fixed parent holds the place on the screen. Wheel and touch area are siblings below it,
    // so turning the one does not turn the other.
    const UiBuilder place = screen.Child("SteeringPlace").Place(Anchor::BottomLeft, WheelPlace, Vec2(WheelSide));
    const UiBuilder wheel = place.Child("Steering").Shows(wheelSprite());
    // The touch area stays upright while the wheel turns above it.
    const UiBuilder area = place.Child("Rotator").CatchesPointer();
    // The corners of the square should not steer: a touch 220 right and 220 up is 311 from the
    // middle, well beyond the radius of 230.
    area.Get<HitArea>()->_isRound = true;
    return wheel.Add<Steering>({
        ._img = wheel,
        ._defaultColor = Colors::White,
        ._driveColor = TouchedTint,
        ._rotator = area.Add<SteeringRotator>(),
    });
}

Ref<GearShift> addLever(UiBuilder screen) {
    const UiBuilder lever =
        screen.Child("GearShift").Place(Anchor::BottomRight, LeverPlace, LeverSize).Shows(leverSlot()).CatchesPointer();
    const TextStyle label = TextStyles::Caption.Sized(40);
    lever.Child("Drive").Place(Anchor::Top, {0, 34}, {300, 60}).Says(Localize("DELIVERY_DRIVE"), label);
    lever.Child("Back").Place(Anchor::Bottom, {0, -34}, {300, 60}).Says(Localize("DELIVERY_BACK"), label);
    // The knob starts at the height that `GearShift` itself uses for driving, so the picture
    // agrees with the logic from the first frame.
    const UiBuilder knob = lever.Child("Knob").Place({0, GearShift::ShiftDriveY}, KnobSize).Shows(leverKnob());
    return lever.Add<GearShift>({._lever = knob});
}

Ref<ScreenFade> addFade(Builder root) {
    // One step below the transitions, so that those still draw over this cover. The negative inset
    // lets it stick out by 40 on each side, and no edge shows at the border of the screen.
    const UiBuilder cover = OverlayCanvas(root.Child("Fade"), CanvasOrder::Transition - 1)
                                .Child("Cover")
                                .Inset(Insets::All(-40))
                                .Shows(nullptr, FadeColor.WithAlpha(0));
    const Ref<Image> image = cover;
    // The cover starts both disabled and fully transparent, so showing it takes enabling the image
    // as well as raising its alpha.
    image->SetEnabled(false);
    return cover.Add<ScreenFade>({._fade = image});
}

} // namespace

DriveControlParts DriveControls(Builder root) {
    const UiBuilder controls = OverlayCanvas(root.Child("Controls"), CanvasOrder::Level);
    const Ref<Steering> wheel = addWheel(controls);
    const Ref<GearShift> lever = addLever(controls);

    const UiBuilder top = SafeFrame(OverlayCanvas(root.Child("RetryCanvas"), CanvasOrder::Level));
    const UiBuilder retry = GlossyButton(top.Child("Retry").Place(Anchor::TopRight, {-110, -110}, ButtonSizes::Square),
                                         {.Shade = Hues::Orange, .Icon = Icons::Get(Icon::Retry)});
    // The members are initialized in the order written, so the fade's canvas is created last.
    // `Wheel` is the object that turns, not the fixed place around it.
    return {
        .Controller = controls.Add<DriveController>({._steering = wheel, ._gearShift = lever}),
        .Wheel = wheel->Object(),
        .Retry = retry.Get<Button>(),
        .Fade = addFade(root),
    };
}

} // namespace Pellbrook::Content
