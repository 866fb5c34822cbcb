/*
 * Lays out the screen for a completed level on two canvases: backdrop and rays behind, and
 * everything to read or press in front. The helpers each build one part and return the pieces that
 * the controller needs; the texts it gets start blank and are passed to it along with the buttons,
 * the gauge and the coins. BumpsOnChange works apart from the controller, by watching the texts
 * themselves.
 */
#include "content/screens/multiplier_gauge.h"
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "content/ui/icons.h"
#include "day/screens/ui_complete_common_controller.h"
#include "engine/ui/row.h"

namespace Pellbrook::Content {
namespace {

// Heights from the middle of the screen. The dial rises about 640 above HubY, to 220, while the
// earnings, 210 tall, reach down to 375 - 105 = 270, so moving either one eats into a gap of about
// 50.
constexpr float HeadingY = 620;
constexpr float AmountY = 375;
constexpr float HubY = -420;
constexpr float MultiplyY = -625;
constexpr float ClaimY = -830;
/// The multiplier button comes with the gauge, before which it takes no click.
constexpr float MultiplyDelay = 0.75f;

// Control takes the clicks, and Amount is the text inside it that is set separately.
struct LabelledButton {
    UiBuilder Control;
    UiBuilder Amount;
};

struct BumpsOnChangeFields {
    Ref<Text> _text;
};

/// Makes its object jump whenever a text changes while it is shown.
class BumpsOnChange : public Authored<BumpsOnChangeFields> {
    // Takes the present text as seen, so that neither being shown nor a change made while hidden
    // causes a jump.
    void OnEnable() override { _seen = _text->GetText(); }

    void OnUpdate() override {
        if (_seen == _text->GetText()) {
            return;
        }
        _seen = _text->GetText();
        // Two loops of 0.08 seconds make a jump of 0.16. Changes within that time are noted but
        // start no second tween, so a fast count gives one jump after another and not a pile of
        // tweens on the same scale.
        if (!_bump.IsAlive()) {
            _bump = Tween::Scale(Object(), 1.16f, 0.08f).Loops(2, LoopMode::BackAndForth);
        }
    }

    std::string _seen;
    Tween _bump;
};

/// Gives the title.
UiBuilder addHeading(UiBuilder screen) {
    const UiBuilder heading = PopsIn(screen.Child("Heading").Place({0, HeadingY}, {0, 0}));
    const UiBuilder emblem = PopsIn(heading.Child("Emblem").Pivot(Anchor::Bottom).Place({0, 50}, Vec2(230)), 0.2f);
    Sways(emblem.Child("Face").ShowsIcon(Icons::Emote(EmotionType::Star)), 6);
    return Ribbon(heading, Anchor::Center, {0, 0}, "");
}

/// Gives the amount's text.
UiBuilder addEarnings(UiBuilder screen) {
    const UiBuilder earnings = PopsIn(screen.Child("Earnings").Place({0, AmountY}, {900, 210}), 0.25f);
    const UiBuilder line = earnings.Child("Line").With<Row>({._gap = 26});
    const UiBuilder pile = line.Child("Pile").Place({0, 0}, Vec2(220)).ShowsIcon(Icons::Get(Icon::CoinPile));
    Twinkles(pile, {{-92, 74}, {98, 84}});
    const UiBuilder amount = line.Child("Amount").Place({0, 0}, {640, 200}).Says("", TextStyles::Amount.Sized(150));
    // The jump scales the line, so the pile moves along with the figure, while the entrance is on
    // the parent.
    line.Add<BumpsOnChange>({._text = amount});
    return amount;
}

LabelledButton addMultiplyButton(UiBuilder screen) {
    const UiBuilder slot = PopsIn(screen.Child("MultiplySlot").Place({0, MultiplyY}, ButtonSizes::Wide), MultiplyDelay);
    const UiBuilder button = GlossyButton(Pulses(slot.Child("ResultMultiply"), 0.035f), {.ShowsAdBadge = true});
    const UiBuilder face = FaceOf(button);
    face.Child("Label")
        .Place({0, 46}, {face.Size().x, 70})
        .Says(Localize("RESULT_MULTIPLY"), LabelStyle(Hues::Green, 52).OnOneLine());
    return {button, IconAndText(face.Child("Amount").Place({0, -34}, {face.Size().x, 92}), Icons::Get(Icon::Coin), "",
                                TextStyles::Amount.Rimmed(Hues::Green.Rim))};
}

LabelledButton addClaimButton(UiBuilder screen) {
    const UiBuilder button = TextButton(screen.Child("ResultClaim").Place({0, ClaimY}, {720, 120}), "RESULT_CLAIM");
    const TextStyle style = TextStyles::Rimmed.Sized(57).OnOneLine();
    button.Child("Coin").Place({0, -2}, Vec2(62)).ShowsIcon(Icons::Get(Icon::Coin));
    const UiBuilder amount = button.Child("Amount").Place({0, 0}, {300, 120}).Says("", style);
    // The row spaces the button's contents, so the coin and the amount above were both placed at x
    // 0.
    return {button.With<Row>({._gap = 18}), amount};
}

} // namespace

void DescribeResultScreen(Builder root) {
    const UiBuilder background = OverlayCanvas(root, CanvasOrder::Screen);
    BlurredBackdrop(background);
    // Centred on AmountY, so that the rays spread from behind the earnings.
    FadesIn(SunRays(background.Child("Rays").Place({0, AmountY}, Vec2(1500))), 0.15f);

    // The confetti falls between the two canvases, so that it hides no number.
    const UiBuilder screen = OverlayCanvas(root.Child("Front"), CanvasOrder::Confetti + 2);
    const UiBuilder title = addHeading(screen);
    const UiBuilder amount = addEarnings(screen);
    const Ref<UICompleteCommonGauge> gauge = MultiplierGauge(screen, {0, HubY});
    const LabelledButton multiply = addMultiplyButton(screen);
    const LabelledButton claim = addClaimButton(screen);
    const UiBuilder counter = PopsIn(SafeFrame(screen).Child("Coins").Place(Anchor::TopRight, {-190, -96}, {300, 94}));
    const UiBuilder total = Pill(counter, "", Icons::Get(Icon::Coin));
    // Finds by name the icon that Pill made, so this has to follow the call to Pill.
    const ObjectRef coin = counter->Find("Icon");
    coin->Add<BumpsOnChange>({._text = total});

    root.Add<UICompleteCommonController>({._winButton = claim.Control,
                                          ._winRewardButton = RewardButton(multiply.Control),
                                          ._titleText = title,
                                          ._amountText = amount,
                                          ._coin = coin,
                                          ._coinText = total,
                                          ._winButtonText = claim.Amount,
                                          ._rewardButtonText = multiply.Amount,
                                          ._acquired = FlyingCoins(screen),
                                          ._rewardGauge = gauge});
}

} // namespace Pellbrook::Content
