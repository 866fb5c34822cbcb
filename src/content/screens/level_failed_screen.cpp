/*
 * Builds the screen for a failed level: a blurred backdrop, a glow behind a swaying face, a
 * ribbon, a message and a retry button, some of them entering after a short delay. The button is
 * finished first and then handed to the controller on the root.
 */
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "content/ui/icons.h"
#include "day/screens/ui_level_failed_controller.h"

namespace Pellbrook::Content {

void DescribeLevelFailedScreen(Builder root) {
    const UiBuilder screen = OverlayCanvas(root, CanvasOrder::Screen);
    BlurredBackdrop(screen);

    FadesIn(screen.Child("Glow").Place({0, 90}, Vec2(1100)).Shows(Sprites::Glow(), Color::Hex(0x9FB4FF, 0.55f)));
    const UiBuilder face = PopsIn(screen.Child("Face").Place({0, 90}, Vec2(430)), 0.12f);
    Sways(face.Child("Picture").ShowsIcon(Icons::Emote(EmotionType::Crying)), 6);
    Ribbon(PopsIn(screen.Child("Heading").Place({0, 500}, {0, 0})), Anchor::Center, {0, 0}, Localize("FAILED_TITLE"),
           Hues::Purple);
    FadesIn(screen.Child("Message").Place({0, -240}, {880, 170}), 0.25f)
        .Says(Localize("FAILED_MESSAGE"), TextStyles::Rimmed.Sized(58));

    // The entrance goes on the slot and the pulse on the button inside it, so the two effects act
    // on different objects.
    const UiBuilder slot = PopsIn(screen.Child("RetrySlot").Place({0, -500}, ButtonSizes::Wide), 0.35f);
    const UiBuilder retry =
        GlossyButton(Pulses(slot.Child("Retry"), 0.04f), {.LabelKey = "FAILED_RETRY", .Icon = Icons::Get(Icon::Retry)});
    root.Add<UILevelFailedController>({._retryButton = retry});
}

} // namespace Pellbrook::Content
