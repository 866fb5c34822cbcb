/*
 * Makes the buttons and switches of the interface. `GlossyButton` reads the size of a rectangle
 * that is already placed, picks the corner radius, margins and layout from it, and puts the
 * contents in a child named "Face", above the plate's lip. Small square shapes with icon and label
 * stack them as a tile; the rest set them side by side. Sizes are fractions of the height, so a
 * button must have its final size before it is dressed.
 */
#include "content/ui/buttons.h"

#include "content/ui/motions.h"
#include "content/ui/ornament_sprites.h"
#include "content/ui/plate_sprites.h"
#include "core/localization/localization_manager.h"
#include "day/screens/ui_haptic_button.h"
#include "engine/ui/row.h"

namespace Pellbrook::Content {

namespace {

/// A fingertip is less exact than the picture of a button.
constexpr float TouchMargin = 10;
/// A button no wider than this many times its height is a tile.
constexpr float TileShape = 1.4f;

bool isTile(Vec2 size) {
    return size.x < size.y * TileShape;
}

// The smallest limit wins. A strip of 400 by 160 gets min(120, 49.6, 62), rounded to 50; a tile of
// 160 by 160 gets 48.
float cornerRadius(Vec2 size) {
    return std::round(std::min({size.x * 0.3f, size.y * 0.31f, isTile(size) ? 48.0f : 62.0f}));
}

UiBuilder makeButton(UiBuilder rect) {
    return rect.With<Button>().With<UIHapticButton>().CatchesPointer(TouchMargin);
}

/// Gives how much of the button's width it takes.
float addAdBadge(UiBuilder button, const Hue& hue) {
    const float height = button.Size().y;
    // Full size from a height of 200 upwards, smaller in proportion below: three quarters at 150.
    const Vec2 size = Sprites::AdBadge(hue)->Size() * std::min(height / 200, 1.0f);
    const float margin = height * 0.2f;
    button.Child("AdBadge")
        .Place(Anchor::Left, {margin + size.x / 2, Sprites::LipOf(height) / 2}, size)
        .Shows(Sprites::AdBadge(hue));
    return margin + size.x;
}

void fillTile(UiBuilder face, const ButtonLook& look) {
    const float height = face.Size().y;
    // The icon rises above the face on purpose of its numbers: at a height of 100 it is 84 tall,
    // from 16 above the top edge to 68 below it. The label fills 65 to 95.
    face.Child("Icon").Place(Anchor::Top, {0, -height * 0.26f}, Vec2(height * 0.84f)).ShowsIcon(look.Icon);
    face.Child("Label")
        .Place(Anchor::Bottom, {0, height * 0.2f}, {face.Size().x, height * 0.3f})
        .Says(Localize(look.LabelKey), LabelStyle(look.Shade, height * 0.23f).OnOneLine());
}

void fillStrip(UiBuilder face, const ButtonLook& look) {
    const Vec2 room = face.Size();
    // An icon alone may be larger than one that shares the strip with a label.
    const float iconSize = look.Icon ? room.y * (look.LabelKey.empty() ? 0.78f : 0.64f) : 0;
    if (look.Icon) {
        face.Child("Icon").Place({0, 0}, Vec2(iconSize)).ShowsIcon(look.Icon);
    }
    if (look.LabelKey.empty()) {
        return;
    }
    const float gap = look.Icon ? room.y * 0.14f : 0;
    const float size = room.y * (look.Icon || look.ShowsAdBadge ? 0.44f : 0.55f);
    // The label takes what the icon and gap leave, so the row fills the face exactly: in 400 by
    // 100 that is 64 + 14 + 322. The icon is added first and so comes first in the row.
    face.Child("Label")
        .Place({0, size * 0.04f}, {room.x - iconSize - gap, room.y * 0.8f})
        .Says(Localize(look.LabelKey), LabelStyle(look.Shade, size));
    if (look.Icon) {
        face.Add<Row>({._gap = gap});
    }
}

} // namespace

UiBuilder GlossyButton(UiBuilder rect, const ButtonLook& look) {
    const Vec2 size = rect.Size();
    const float radius = cornerRadius(size);
    makeButton(rect).Shows(Sprites::Glossy(look.Shade, size.y, radius));

    const float margin = isTile(size) ? 14 : std::max(radius * 0.6f, 28.0f);
    // With a badge, the face starts after it, at a somewhat smaller margin.
    const float left = look.ShowsAdBadge ? addAdBadge(rect, look.Shade) + margin * 0.7f : margin;
    const UiBuilder face = rect.Child("Face").Inset({left, Sprites::LipOf(size.y), margin, 0});
    // A tile needs both icon and label; with only one of them the strip layout centres it.
    if (isTile(size) && look.Icon && !look.LabelKey.empty()) {
        fillTile(face, look);
    } else {
        fillStrip(face, look);
    }
    return rect;
}

// Relies on the child name that `GlossyButton` gives; a `TextButton` has no face.
UiBuilder FaceOf(UiBuilder button) {
    return UiBuilder(button->Find("Face"));
}

// Text that does not fit may shrink to 0.35 of its size, which leaves room for long translations.
TextStyle LabelStyle(const Hue& hue, float size) {
    TextStyle style = TextStyles::Rimmed.Sized(size).Rimmed(hue.Rim);
    style.Format.LineSpacing = 1.08f;
    style.Format.MinScale = 0.35f;
    return style;
}

UiBuilder TextButton(UiBuilder rect, const std::string& labelKey) {
    const TextStyle style = TextStyles::Rimmed.Sized(57).Colored(Color::Hex(0xDDE3FF)).OnOneLine();
    makeButton(rect).Child("Label").Says(labelKey.empty() ? "" : Localize(labelKey), style);
    return rect;
}

UiBuilder CloseButton(UiBuilder panel) {
    return GlossyButton(panel.Child("Close").Place(Anchor::TopRight, {-34, -34}, ButtonSizes::Square),
                        {.Shade = Hues::Red, .Icon = Sprites::Cross(Hues::Red)});
}

// A silver plate with the button's own size and corners, so that it covers the button completely.
// It starts inactive, and the caller shows it. Call this after the button is dressed, so that the
// mark lies on top.
UiBuilder LoadingMark(UiBuilder button) {
    const Vec2 size = button.Size();
    const UiBuilder mark = button.Child("Loading").Inactive();
    mark.Shows(Sprites::Glossy(Hues::Silver, size.y, cornerRadius(size)));
    Spins(mark.Child("Spinner").Place({0, Sprites::LipOf(size.y) / 2}, Vec2(size.y * 0.5f)).Shows(Sprites::Spinner()),
          1);
    return mark;
}

SwitchParts OnOffSwitch(UiBuilder rect) {
    const SwitchParts parts{.Control = makeButton(rect),
                            .On = rect.Child("On").ShowsIcon(Sprites::Switch(true)),
                            .Off = rect.Child("Off").ShowsIcon(Sprites::Switch(false))};
    // Both pictures exist from the start and the switch begins as on. The caller must enable one
    // and disable the other at each change.
    parts.Off->SetEnabled(false);
    return parts;
}

} // namespace Pellbrook::Content
