#pragma once

#include "content/ui/hint_hand.h"
#include "day/screens/ui_tutorial_controller_v2.h"

// The hints of the mini-games: a caption from the text table and a hand, on an overlay of their own that lets every
// touch through. `captionY` is measured from the middle of the screen; an empty key gives no caption.
//
//     ._tutorialController = SwipeHint(root, "HINT_OPEN_HOOD", {0, -300}, {0, 400})
//     ._tutorialController = DragHint(root, "HINT_CLAMP", clamp, terminal)

namespace Pellbrook::Content {

namespace CaptionPlace {
inline constexpr float Top = 640;
inline constexpr float Bottom = -760;
} // namespace CaptionPlace

struct Hint {
    Ref<UITutorialControllerV2> Controller;
    /// Holds the hand and not the caption, for rules that move the hint. It starts at the middle of the screen.
    Ref<RectTransform> Content;

    operator Ref<UITutorialControllerV2>() const { return Controller; }
};

Hint TapHint(Builder root, const std::string& key, const Spot& at, float captionY = CaptionPlace::Top);
Hint HoldHint(Builder root, const std::string& key, const Spot& at, float captionY = CaptionPlace::Top);
/// `way` is the swipe's direction and length in screen pixels.
Hint SwipeHint(Builder root, const std::string& key, const Spot& from, Vec2 way, float captionY = CaptionPlace::Top);
Hint DragHint(Builder root, const std::string& key, const Spot& from, const Spot& to,
              float captionY = CaptionPlace::Top);
/// To and fro, `reach` to either side of `around`.
Hint RubHint(Builder root, const std::string& key, const Spot& around, Vec2 reach = {230, 0},
             float captionY = CaptionPlace::Top);

/// For a level whose rules hold no hint: it shows whenever its parent is switched on, and closes at the first touch.
Hint ShowsByItself(Hint hint);
/// For a hint that is part of the scene: it shows whenever its parent is switched on, and stays until the parent is
/// switched off.
Hint StaysWhileShown(Hint hint);

/// The caption of a hint alone: a dark plate that fits its words. Gives its text.
UiBuilder HintCaption(UiBuilder parent, std::string text, float y = CaptionPlace::Top);

} // namespace Pellbrook::Content
