#pragma once

#include "content/ui/theme.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"

// Each of these dresses a rectangle that has been placed, and gives it back. All buttons give a haptic tick.

namespace Pellbrook::Content {

namespace ButtonSizes {
inline const Vec2 Large{492, 192};
inline const Vec2 Wide{660, 210};
inline const Vec2 Medium{400, 150};
inline const Vec2 Small{280, 116};
inline const Vec2 Tile{208, 196};
inline const Vec2 Square{112, 116};
} // namespace ButtonSizes

struct ButtonLook {
    Hue Shade = Hues::Green;
    std::string LabelKey; ///< In the text table; empty for no label.
    /// Alone it fills the face. With a label it stands beside it, or on a tile above it, breaking out of the top.
    SpritePtr Icon;
    bool ShowsAdBadge = false;
};

/// A glossy button. Its child "Face" is the room for its content, clear of the lip and the
/// ad badge; the label is "Face/Label".
UiBuilder GlossyButton(UiBuilder rect, const ButtonLook& look = {});

/// The room on a glossy button for content of your own.
UiBuilder FaceOf(UiBuilder button);

/// The style of a label on a glossy button.
TextStyle LabelStyle(const Hue& hue, float size);

/// A quiet button of rimmed letters alone, such as "No thanks". Its label is the child "Label".
UiBuilder TextButton(UiBuilder rect, const std::string& labelKey);

/// A red button with a cross, on the top right corner of a panel.
UiBuilder CloseButton(UiBuilder panel);

/// An inactive cover with a spinner, for a glossy button that waits for something.
UiBuilder LoadingMark(UiBuilder button);

struct SwitchParts {
    Ref<Button> Control;
    Ref<Image> On;
    Ref<Image> Off;
};

/// An on/off switch, about 196 by 96, shown as on. Enable one of its two images.
SwitchParts OnOffSwitch(UiBuilder rect);

} // namespace Pellbrook::Content
