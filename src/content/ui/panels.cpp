/*
 * Dresses rectangles with sprites, texts and motions. Many sizes and offsets are worked out from
 * the rectangle at the call, so it must have its final size by then. Where a part is likely to
 * change later, such as a text or a fill, that child is returned rather than the rectangle.
 */
#include "content/ui/panels.h"

#include "content/ui/buttons.h"
#include "content/ui/motions.h"
#include "content/ui/ornament_sprites.h"
#include "content/ui/plate_sprites.h"
#include "core/localization/localization_manager.h"
#include "engine/ui/arched_text.h"
#include "engine/ui/backdrop.h"
#include "engine/ui/row.h"
#include "engine/ui/safe_area.h"

namespace Pellbrook::Content {

UiBuilder SafeFrame(UiBuilder screen) {
    return screen.Child("SafeFrame").With<SafeArea>();
}

UiBuilder BlurredBackdrop(UiBuilder screen) {
    constexpr Color Filter = Color::Hex(0x7880E8);
    constexpr Color Veil = Color::Hex(0x3234D0);
    constexpr float VeilShare = 0.45f;
    const UiBuilder backdrop = screen.Child("Backdrop").CatchesPointer();
    // The filter is scaled by 0.55, which is what the veil's share of 0.45 leaves. Alpha is set to
    // 1 afterwards, so that the scaling can't make the backdrop see-through.
    backdrop.Add<Backdrop>({._veil = Veil.WithAlpha(VeilShare)})->SetTint((Filter * (1 - VeilShare)).WithAlpha(1));
    return FadesIn(backdrop);
}

UiBuilder DimmedBackdrop(UiBuilder screen) {
    return FadesIn(screen.Child("Backdrop").Shows(nullptr, UiColors::Dusk.WithAlpha(0.74f)).CatchesPointer());
}

UiBuilder SunRays(UiBuilder rect, Color tint) {
    constexpr float SecondsPerTurn = 40;
    // The rays turn on a child of their own, so nothing else in the rectangle turns with them.
    Spins(rect.Child("Rays").ShowsIcon(Sprites::SunRays(), tint), SecondsPerTurn);
    return rect;
}

UiBuilder Panel(UiBuilder rect) {
    return rect.Shows(Sprites::Panel()).CatchesPointer();
}

UiBuilder TitledPanel(UiBuilder rect, const std::string& titleKey, const Hue& hue) {
    // A panel 800 wide gets a plate of 540, one of 900 or more the full 640. The panel must be
    // wider than 260.
    const Vec2 size(std::min(rect.Size().x - 260, 640.0f), 140);
    const UiBuilder plate = Panel(rect).Child("TitlePlate").Place(Anchor::Top, {0, 0}, size);
    plate.Shows(Sprites::Glossy(hue, size.y, 46)).CatchesPointer();
    plate.Child("Title").Inset({36, Sprites::LipOf(size.y) + 12, 36, 8}).Says(Localize(titleKey), LabelStyle(hue, 68));
    return rect;
}

UiBuilder Card(UiBuilder rect, Color tint) {
    return rect.Shows(Sprites::Rounded(36), tint);
}

UiBuilder Pill(UiBuilder rect, std::string text, SpritePtr icon) {
    const float height = rect.Size().y;
    rect.Shows(Sprites::Pill(height));
    if (icon) {
        // The icon's centre is 0.2 of the height from the left end, so it reaches to 0.2 + 0.65 =
        // 0.85, and the text starts after it at 0.92.
        rect.Child("Icon").Place(Anchor::Left, {height * 0.2f, 0}, Vec2(height * 1.3f)).ShowsIcon(icon);
    }
    return rect.Child("Text")
        .Inset({height * (icon ? 0.92f : 0.32f), height * 0.08f, height * 0.32f, 0})
        .Says(std::move(text), TextStyles::Body.Sized(height * 0.53f).OnOneLine());
}

UiBuilder Balloon(UiBuilder rect, float tailX) {
    const Vec2 tailSize = Sprites::BalloonTail()->Size();
    const Ref<RectTransform> frame = rect;
    // The tip is worked out before the pivot changes, as the area is measured from the pivot.
    // Moving the position by the same tip then keeps the rectangle in place. A balloon 200 high
    // gets a pivot y of -76 / 200 = -0.38.
    const Vec2 tip(frame->Area().Center().x + tailX, frame->Area().Min.y - tailSize.y);
    rect.Pivot((tip - frame->Area().Min) / frame->Size()).Shows(Sprites::Balloon());
    frame->SetAnchoredPosition(frame->AnchoredPosition() + tip);
    rect.Child("Tail").Pivot(Anchor::Top).Place(Anchor::Bottom, {tailX, 0}, tailSize).Shows(Sprites::BalloonTail());
    return rect;
}

UiBuilder SpeechBalloon(UiBuilder rect, std::string text, float tailX) {
    return Balloon(rect, tailX)
        .Child("Text")
        .Inset(Insets::Symmetric(44, 22))
        .Says(std::move(text), TextStyles::Speech);
}

UiBuilder Ribbon(UiBuilder parent, Vec2 anchor, Vec2 offset, std::string text, const Hue& hue) {
    const SpritePtr cloth = Sprites::Ribbon(hue);
    const UiBuilder ribbon = parent.Child("Ribbon").Place(anchor, offset, cloth->Size()).Shows(cloth);
    return ribbon.Child("Title")
        .Place({0, 2}, {690, 120})
        .With<ArchedText>({._radius = Sprites::RibbonArchRadius})
        .Says(std::move(text), TextStyles::Title.Rimmed(hue.Rim).OnOneLine());
}

UiBuilder ProgressBar(UiBuilder rect, float amount, const Hue& hue) {
    const float height = rect.Size().y;
    rect.Shows(Sprites::BarTrack(height));
    return rect.Child("Fill").Shows(Sprites::BarFill(hue, height)).Filled({.Kind = FillKind::Growing}, amount);
}

UiBuilder IconAndText(UiBuilder rect, SpritePtr icon, std::string text, const TextStyle& style) {
    // In a row 100 high a text of size 78 gets an icon of 85.8; in one 60 high the icon is held to
    // 60.
    const float iconSize = std::min(rect.Size().y, style.Format.Size * 1.1f);
    const float gap = iconSize * 0.2f;
    rect.Child("Icon").Place({0, 0}, Vec2(iconSize)).ShowsIcon(std::move(icon));
    const UiBuilder label = rect.Child("Text").Place({0, 2}, rect.Size() - Vec2(iconSize + gap, 0));
    label.Says(std::move(text), style.Aligned(TextAlign::Center));
    rect.Add<Row>({._gap = gap});
    return label;
}

} // namespace Pellbrook::Content
