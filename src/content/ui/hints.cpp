/*
 * Assembles the hints: an overlay with a caption and a hand, and a controller that holds both. The
 * functions for the gestures differ only in the gesture and the spots that they pass to makeHint.
 * ShowsByItself and StaysWhileShown put an opener on the hint's parent, which shows the hint each
 * time the parent is enabled.
 */
#include "content/ui/hints.h"

#include "content/ui/motions.h"
#include "content/ui/plate_sprites.h"
#include "core/localization/localization_manager.h"

#include <limits>

namespace Pellbrook::Content {

namespace {

struct HintOpenerFields {
    Ref<UITutorialControllerV2> _hint;
    /// Keeps it up until its parent is switched off, whatever the player touches.
    bool _staysUp = false;
};

class HintOpener : public Authored<HintOpenerFields> {
    void OnEnable() override {
        if (_staysUp) {
            // Set before Show(), so that the lock is in force when the hint opens. An infinite
            // time never runs out.
            _hint->SetLockTime(std::numeric_limits<float>::infinity());
        }
        _hint->Show();
    }
};

Hint makeHint(Builder root, const std::string& key, float captionY, Gesture gesture, const Spot& from, const Spot& to) {
    const UiBuilder overlay = OverlayCanvas(root.Child("Hint"), CanvasOrder::Hint);
    // An empty key is not looked up. The text is then empty too, and HintCaption leaves its plate
    // without a picture.
    const UiBuilder caption = HintCaption(overlay, key.empty() ? "" : Localize(key), captionY);
    // Holds the figure alone, so moving it leaves the caption in place.
    const UiBuilder content = overlay.Child("Content").Place({0, 0}, {0, 0});
    const UiBuilder figure = HintHand(content, gesture, from, to);
    return {overlay.Add<UITutorialControllerV2>({._tutorialText = caption, ._figure = figure}), content};
}

} // namespace

Hint TapHint(Builder root, const std::string& key, const Spot& at, float captionY) {
    // Both spots are the same, as the hand does not travel.
    return makeHint(root, key, captionY, Gesture::Tap, at, at);
}

Hint HoldHint(Builder root, const std::string& key, const Spot& at, float captionY) {
    return makeHint(root, key, captionY, Gesture::Hold, at, at);
}

Hint SwipeHint(Builder root, const std::string& key, const Spot& from, Vec2 way, float captionY) {
    return makeHint(root, key, captionY, Gesture::Swipe, from, from.Shifted(way));
}

Hint DragHint(Builder root, const std::string& key, const Spot& from, const Spot& to, float captionY) {
    return makeHint(root, key, captionY, Gesture::Drag, from, to);
}

Hint RubHint(Builder root, const std::string& key, const Spot& around, Vec2 reach, float captionY) {
    // The two ends lie on opposite sides of the middle, so the stroke is twice the reach: (230, 0)
    // gives 460.
    return makeHint(root, key, captionY, Gesture::Rub, around.Shifted(-reach), around.Shifted(reach));
}

Hint ShowsByItself(Hint hint) {
    hint.Controller->Object()->Parent()->Add<HintOpener>({._hint = hint.Controller});
    return hint;
}

Hint StaysWhileShown(Hint hint) {
    hint.Controller->Object()->Parent()->Add<HintOpener>({._hint = hint.Controller, ._staysUp = true});
    return hint;
}

UiBuilder HintCaption(UiBuilder parent, std::string text, float y) {
    const Vec2 room(880, 150);
    const Vec2 padding(52, 30);
    const UiBuilder caption = PopsIn(parent.Child("Caption").Place({0, y}, room));
    // Made before the text, so that it lies behind the letters, but sized after it, once the
    // layout is known.
    const UiBuilder plate = caption.Child("Plate");
    const UiBuilder label = caption.Child("Text").Says(std::move(text), TextStyles::Rimmed.Sized(62));
    if (const TextLayout& layout = label.Get<Text>()->Layout(); !layout.Glyphs.empty()) {
        // Fits the words and not the room: an extent of 600 by 70 gives a plate of 704 by 130.
        plate.Place({0, -2}, layout.Extent + 2.0f * padding).Shows(Sprites::Rounded(60), Color::Hex(0x3440B8, 0.88f));
        plate.Child("Edge").Shows(Sprites::RoundedFrame(60, 7));
    }
    return label;
}

} // namespace Pellbrook::Content
