/*
 * Builds the ad card, the consent form and the review prompt on the system canvas layer, and
 * registers them under the keys of the SDK classes. The ad card puts a poster under a countdown
 * and a collect button, and hands both to its controller. The two dialogs share one controller
 * type, ChoiceDialog, and the helper that stacks their answer buttons. They differ in what they
 * hand over: the consent form has fixed words, while the review prompt gives its empty title and
 * message, and the area outside, to the controller.
 */
#include "content/screens/sdk_dialogs.h"

#include "content/ui/brand.h"
#include "content/ui/icons.h"
#include "content/ui/ui_kit.h"
#include "sdk/local/ad_card.h"
#include "sdk/local/choice_dialog.h"

namespace Pellbrook::Content {
namespace {

const Vec2 ChoiceSize(620, 150);

void addAdPoster(UiBuilder screen) {
    // The rays come first because later siblings are drawn over earlier ones; the mascot and the
    // props must stand in front of them.
    SunRays(screen.Child("Sunshine").Place({0, 130}, Vec2(1500)), Color::Hex(0xFFF5C8, 0.6f));
    screen.Child("Title").Place({0, 590}, {900, 230}).Says(Localize("AD_TITLE"), TextStyles::Title);
    const UiBuilder mascot = screen.Child("Mascot").Pivot(Anchor::Bottom).Place({0, -170}, Vec2(600));
    PopsIn(Sways(MascotPicture(mascot)));
    const UiBuilder coffee = screen.Child("Coffee").Place({-360, -40}, Vec2(240));
    // The coffee and the coins sway by opposite amounts, -7 and 7, so that they mirror each other.
    // They pop in 0.15 and 0.3 seconds in, after the mascot.
    PopsIn(Sways(coffee.ShowsIcon(Icons::Get(JobIcon::Coffee)), -7), 0.15f);
    const UiBuilder coins = screen.Child("Coins").Place({360, -50}, Vec2(240));
    PopsIn(Sways(coins.ShowsIcon(Icons::Get(Icon::CoinPile)), 7), 0.3f);
    screen.Child("StandIn").Place({0, -290}, {900, 140}).Says(Localize("AD_STAND_IN"), TextStyles::Rimmed.Sized(48));
}

void describeAdCard(Builder root) {
    const UiBuilder screen = OverlayCanvas(root, CanvasOrder::System);
    // The card takes the pointer over its whole area, so that touches don't fall through to the
    // game beneath.
    Wash(screen.Child("Card"), Hues::Purple.Lip, Hues::Blue.Top).CatchesPointer();
    addAdPoster(screen);

    // Only the label and the close button go into the safe frame, since they sit in the corners.
    // The frame is added after the poster, which keeps them in front of it.
    const UiBuilder frame = SafeFrame(screen);
    Pill(frame.Child("Label").Place(Anchor::TopLeft, {190, -100}, {290, 94}), Localize("AD_LABEL"));
    const UiBuilder close = frame.Child("AdClose").Place(Anchor::TopRight, {-104, -100}, ButtonSizes::Square);
    GlossyButton(close, {.Shade = Hues::Red, .Icon = Sprites::Cross(Hues::Red)});

    // The countdown and the collect button share this spot and would overlap if both were shown.
    // The controller gets both, so a change to one's place has to be made for the other too.
    const Vec2 footerSpot(0, -600);
    const UiBuilder countdown = screen.Child("Countdown").Place(footerSpot, {900, 380});
    const UiBuilder seconds = countdown.Child("Seconds").Place({0, 110}, {200, 150});
    // The bar starts at 0, and what ProgressBar returns, not the "Progress" child itself, is what
    // the controller receives as its image.
    const UiBuilder progress = ProgressBar(countdown.Child("Progress").Place({0, 0}, {660, 56}), 0, Hues::Orange);
    countdown.Child("Warning").Place({0, -110}, {880, 110}).Says(Localize("AD_WAIT"), TextStyles::Caption);
    const UiBuilder collect = screen.Child("AdCollect").Place(footerSpot, ButtonSizes::Wide);
    PopsIn(GlossyButton(collect, {.LabelKey = "AD_COLLECT", .Icon = Icons::Get(Icon::Check)}));

    root.Add<Sdk::AdCard>({._closeButton = close,
                           ._countdown = countdown,
                           ._secondsText = seconds.Says("", TextStyles::Title.Sized(120).OnOneLine()),
                           ._progressImage = progress,
                           ._collectButton = collect});
}

/// The two buttons at the foot of a panel, one above the other.
UiBuilder addChoice(UiBuilder panel, const std::string& name, int rowFromBottom, const ButtonLook& look) {
    // Row 0 has its middle 140 above the panel's foot and row 1 at 140 + 185 = 325. With buttons
    // 150 high, that leaves 35 between them.
    const float height = 140 + 185 * static_cast<float>(rowFromBottom);
    return GlossyButton(panel.Child(name).Place(Anchor::Bottom, {0, height}, ChoiceSize), look);
}

void describeConsentForm(Builder root) {
    const UiBuilder screen = OverlayCanvas(root, CanvasOrder::System);
    DimmedBackdrop(screen);
    // The title is built into the panel here, so the dialog gets no title or message reference,
    // and no outside area either: the two buttons are its only controls.
    const UiBuilder panel = PopsIn(TitledPanel(screen.Child("Panel").Place({0, 0}, {920, 1200}), "CONSENT_TITLE"));
    panel.Child("Shield").Place(Anchor::Top, {0, -230}, Vec2(230)).ShowsIcon(Icons::Get(Icon::Privacy));
    panel.Child("Message").Place({0, 30}, {790, 390}).Says(Localize("CONSENT_MESSAGE"), TextStyles::Body);
    // Neither answer is made to look like the better one.
    root.Add<Sdk::ChoiceDialog>({
        ._acceptButton = addChoice(panel, "ConsentYes", 1, {.Shade = Hues::Blue, .LabelKey = "CONSENT_ACCEPT"}),
        ._declineButton = addChoice(panel, "ConsentNo", 0, {.Shade = Hues::Blue, .LabelKey = "CONSENT_DECLINE"}),
    });
}

void addStars(UiBuilder panel) {
    // The places count steps from the middle star, so one number sets the position, the tilt and
    // the delay.
    for (const float place : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
        // The square bends the row into an arch: the middle star is 170 below the top, its
        // neighbours 179 and the outer two 206, at 150 apart.
        const UiBuilder star =
            panel.Child("Star").Place(Anchor::Top, {place * 150, -170 - place * place * 9}, Vec2(140));
        // The stars lean outwards, 14 degrees at either end, and pop in from left to right, from
        // 0.24 to 0.56 seconds, once the window has begun to appear.
        PopsIn(star.Turned(-place * 7).ShowsIcon(Icons::Get(Icon::Star)), 0.4f + place * 0.08f);
    }
}

void describeReviewPrompt(Builder root) {
    const UiBuilder screen = OverlayCanvas(root, CanvasOrder::System);
    // The trigger goes on the backdrop, which lies behind the window, and is handed to the dialog
    // as its outside area.
    const UiBuilder outside = DimmedBackdrop(screen).With<PointerTrigger>();
    const UiBuilder window = PopsIn(screen.Child("Window").Place({0, -100}, {920, 1060}));
    // The mascot's base is 60 below the window's top edge. It has to be added before the panel,
    // which is then drawn over its feet.
    Sways(MascotPicture(window.Child("Mascot").Pivot(Anchor::Bottom).Place(Anchor::Top, {0, -60}, Vec2(400))), 3);
    const UiBuilder panel = Panel(window.Child("Panel"));
    // The holder is as large as the window but raised by 50, so the middle star, 170 below the
    // holder's top, ends up 120 below the window's.
    addStars(panel.Child("Stars").Place({0, 50}, window.Size()));
    // Title and message start empty and are passed as references, so this one template can carry
    // whatever words the dialog sets.
    root.Add<Sdk::ChoiceDialog>({
        ._titleText = panel.Child("Title").Place({0, 230}, {800, 110}).Says("", TextStyles::Body.Sized(70).OnOneLine()),
        ._messageText = panel.Child("Message").Place({0, 45}, {780, 220}).Says("", TextStyles::Note.Sized(50)),
        ._acceptButton = addChoice(panel, "ReviewYes", 1, {.Shade = Hues::Green, .LabelKey = "REVIEW_YES"}),
        ._declineButton = addChoice(panel, "ReviewNo", 0, {.Shade = Hues::Silver, .LabelKey = "REVIEW_NO"}),
        ._outside = outside,
    });
}

} // namespace

void RegisterSdkDialogs() {
    RegisterTemplate(Sdk::AdCard::TemplateKey, describeAdCard);
    RegisterTemplate(Sdk::ChoiceDialog::ConsentFormKey, describeConsentForm);
    RegisterTemplate(Sdk::ChoiceDialog::ReviewPromptKey, describeReviewPrompt);
}

} // namespace Pellbrook::Content
