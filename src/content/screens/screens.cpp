/*
 * Holds the describers of the in-game display, the confetti and the save notice, and ties them to
 * keys together with three larger screens declared in the header. A describer gets the root
 * object, lays an overlay canvas on it, builds the children, and last adds the controller to the
 * root, handing over references to the parts it just made. RegisterScreens only pairs keys with
 * functions; the building happens in the describers.
 */
#include "content/screens/screens.h"

#include "content/effects/effects.h"
#include "content/screens/home_widgets.h"
#include "content/ui/icons.h"
#include "content/ui/ui_kit.h"
#include "day/screens/ui_manager.h"
#include "day/screens/ui_save_notice.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_tweens.h"

namespace Pellbrook::Content {
namespace {

/// A level draws its own hints and gauges; the display only keeps the safe frame above them.
void describeHeadsUpDisplay(Builder root) {
    SafeFrame(OverlayCanvas(root, CanvasOrder::Hud));
    root.Add<UIInGameController>({});
}

void describeConfetti(Builder root) {
    const UiBuilder screen = OverlayCanvas(root, CanvasOrder::Confetti);
    root.Add<UIConfetti>({._bigParticle = Effects::ScreenConfetti(screen.Child("Big")),
                          ._smallParticle = Effects::SmallScreenConfetti(screen.Child("Small"))});
}

/// Drops in below the top bar, stays long enough to be read twice, and fades away; it takes no touch.
void describeSaveNotice(Builder root) {
    constexpr float DropSeconds = 0.35f;
    constexpr float ReadSeconds = 5;
    constexpr float FadeSeconds = 0.6f;
    // The clip's whole length, 0.35 + 5 + 0.6 = 5.95 seconds. The keys below are reckoned from
    // these parts, so a longer reading time moves the fade with it.
    constexpr float Seconds = DropSeconds + ReadSeconds + FadeSeconds;
    const Vec2 size(960, 190);

    const UiBuilder frame = SafeFrame(OverlayCanvas(root, CanvasOrder::Notice));
    // Half the height turns a gap above the plate into the place of its middle: the top edge comes
    // 60 below the bar, the middle 95 further down.
    const UiBuilder notice = frame.Child("Notice").Place(Anchor::Top, {0, -TopBarDepth - 60 - size.y / 2}, size);
    // The plate is a child of the notice so that the clip can move it about a fixed resting place.
    // Its canvas group is what the alpha keys drive, which fades the icon and the words along with
    // it.
    const UiBuilder plate = notice.Child("Plate").With<CanvasGroup>().Shows(Sprites::Glossy(Hues::Orange, size.y, 48));
    plate.Child("Icon").Place(Anchor::Left, {100, 4}, Vec2(120)).ShowsIcon(Icons::Get(Icon::Info));
    plate.Child("Words").Inset({190, 18, 40, 18}).Says(Localize("SAVE_UNAVAILABLE"), LabelStyle(Hues::Orange, 44));

    ClipBuilder show(UISaveNotice::ShowState, Seconds);
    show.Position("Plate", {{0, {0, 260, 0}}, {DropSeconds, {0, 0, 0}, Ease::OutBack}});
    // The wobble starts when the drop ends, at 0.35 seconds, leans 2 degrees by 0.47 and is level
    // again at 0.65.
    show.Rotation("Plate",
                  {{DropSeconds, {0, 0, 0}}, {DropSeconds + 0.12f, {0, 0, 2}}, {DropSeconds + 0.3f, {0, 0, 0}}});
    // Opaque from 0.15 to 5.35 seconds, then gone at 5.95.
    show.Property("Plate", UiProperty::GroupAlpha,
                  {{0, 0}, {0.15f, 1}, {Seconds - FadeSeconds, 1}, {Seconds, 0, Ease::Linear}});
    // The animator sits on the notice, not on the plate, because the clip's tracks name "Plate" as
    // a child.
    root.Add<UISaveNotice>(
        {._plate = plate, ._animator = notice.Add<Animator>({._states = {{UISaveNotice::ShowState, show.Build()}}})});
}

} // namespace

void RegisterScreens() {
    RegisterTemplate(UIManager::ResultKey, DescribeResultScreen);
    RegisterTemplate(UIManager::LevelFailedKey, DescribeLevelFailedScreen);
    RegisterTemplate(UIManager::InGameKey, describeHeadsUpDisplay);
    RegisterTemplate(UIManager::ConfettiKey, describeConfetti);
    RegisterTemplate(UIManager::RoadmapKey, DescribeRoadmapScreen);
    RegisterTemplate(UISaveNotice::TemplateKey, describeSaveNotice);
}

} // namespace Pellbrook::Content
