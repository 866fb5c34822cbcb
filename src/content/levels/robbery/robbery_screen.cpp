/*
 * Lays out the robbery's overlay and wires its parts into one UI component, which AddRobberyScreen
 * returns together with the speech balloon. Each helper builds one piece, its objects first and
 * then the component that refers to them, and AddRobberyScreen joins the pieces. The order in
 * which children are made matters, since later ones lie over earlier ones: the two answers, the
 * offer, the coin counter, the flying coins, and the shield on top.
 */
#include "content/levels/robbery/robbery_screen.h"

#include "content/screens/widgets.h"
#include "content/ui/icons.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace Pellbrook::Content {
namespace {

using namespace Pellbrook::Robbery;

constexpr float CoinSize = 96;
/// Where the robber's head is on the screen, from its middle.
const Vec2 BalloonPlace{40, 560};
const Vec2 BalloonSize{560, 170};

Ref<CoinGroup> addCounter(UiBuilder frame, ObjectRef bagMouth) {
    const UiBuilder counter = frame.Child("CoinCounter").Place(Anchor::TopRight, {-236, -96}, {380, 94});
    const Ref<CanvasGroup> group = counter.Add<CanvasGroup>();
    const UiBuilder value = Pill(counter, "0", Icons::Get(Icon::Coin));
    // The coins leave from the counter's icon.
    const UiBuilder coins = counter.Child("Coins").Place({-150, 0}, {0, 0});
    const UiBuilder coin = coins.Child("FlyingCoin").Place({0, 0}, Vec2(CoinSize)).ShowsIcon(Icons::Get(Icon::Coin));
    const Ref<CoinObject> prefab = coin.Add<CoinObject>({._rectTransform = coin, ._image = coin});
    return counter.Add<CoinGroup>({._canvasGroup = group,
                                   ._valueText = value,
                                   ._coinPrefab = prefab,
                                   ._coinParent = coins,
                                   ._coinDisappearPoint = bagMouth});
}

// Content and Robbery both have a SpeechBalloon: the first is the function that draws the balloon,
// the second the component that goes on its holder. Unqualified, the name would find the function
// here, so the component is spelt out in full. The same goes for RewardButton in addReward.
Ref<Pellbrook::Robbery::SpeechBalloon> addBalloon(UiBuilder screen) {
    const UiBuilder holder = screen.Child("RobberBalloon").Place(BalloonPlace, BalloonSize);
    const UiBuilder balloon = holder.Child("Background").Place({0, 0}, BalloonSize);
    Content::SpeechBalloon(balloon, Localize("ROBBERY_DEMAND"), -120);
    return holder.Add<Pellbrook::Robbery::SpeechBalloon>({._backgroundImage = balloon});
}

Ref<Pellbrook::Robbery::RewardButton> addReward(UiBuilder rect, const std::string& labelKey, const Hue& hue) {
    const UiBuilder button = GlossyButton(rect, {.Shade = hue, .LabelKey = labelKey, .ShowsAdBadge = true});
    return rect.Add<Pellbrook::Robbery::RewardButton>({._uiRewardButton = Content::RewardButton(button)});
}

Ref<GetBackGroup> addOffer(UiBuilder frame) {
    const UiBuilder offer = frame.Child("GetBack").Inset({});
    // The offer fills the frame and lies over the two answer buttons, so it starts both unseen and
    // out of the pointer's way; if it were transparent alone, it could still swallow their
    // presses.
    const Ref<CanvasGroup> group =
        offer.Add<CanvasGroup>({._alpha = 0, ._isInteractable = false, ._blocksPointer = false});
    DimmedBackdrop(offer);
    const UiBuilder panel = TitledPanel(offer.Child("Panel").Place({0, 80}, {820, 560}), "ROBBERY_GOT_AWAY", Hues::Red);
    panel.Child("Message")
        .Place({0, 90}, {720, 120})
        .Says(Localize("ROBBERY_GET_BACK_MESSAGE"), TextStyles::Body.Sized(44));
    const UiBuilder card = Card(panel.Child("Card").Place({0, -90}, {620, 170}), Color::Hex(0xFFEDB8));
    const UiBuilder amount = IconAndText(card.Child("Amount").Inset(Insets::Symmetric(24, 10)),
                                         Icons::Get(Icon::CoinPile), "", TextStyles::Amount.Sized(110));
    // The slot keeps the button's place, while the pulse acts on the child within it.
    const UiBuilder slot = offer.Child("GetBackSlot").Place(Anchor::Bottom, {0, 400}, ButtonSizes::Wide);
    const Ref<Pellbrook::Robbery::RewardButton> reward =
        addReward(Pulses(slot.Child("GetBackButton"), 0.04f), "ROBBERY_GET_BACK", Hues::Green);
    const UiBuilder noThanks = TextButton(
        FadesIn(offer.Child("GetBackNoThanks").Place(Anchor::Bottom, {0, 200}, {600, 110})), "ROBBERY_NO_THANKS");
    return offer.Add<GetBackGroup>(
        {._canvasGroup = group, ._coinAmount = amount, ._rewardButton = reward, ._noThanksButton = noThanks});
}

} // namespace

RobberyScreen AddRobberyScreen(Builder level, ObjectRef bagMouth) {
    const Builder object = level.Child("RobberyScreen");
    const UiBuilder screen = OverlayCanvas(object, CanvasOrder::Hud);
    const UiBuilder frame = SafeFrame(screen);
    // Hangs from the screen and not from the safe frame, so that BalloonPlace is measured from the
    // middle of the whole picture, like the robber's head.
    const Ref<Pellbrook::Robbery::SpeechBalloon> balloon = addBalloon(screen);

    const UiBuilder resist =
        GlossyButton(frame.Child("ResistButton").Place(Anchor::Bottom, {-260, 230}, ButtonSizes::Medium),
                     {.Shade = Hues::Orange, .LabelKey = "ROBBERY_RESIST"});
    const Ref<Pellbrook::Robbery::RewardButton> report =
        addReward(frame.Child("ReportButton").Place(Anchor::Bottom, {260, 230}, ButtonSizes::Medium), "ROBBERY_REPORT",
                  Hues::Blue);
    const Ref<GetBackGroup> offer = addOffer(frame);
    // Over the offer's veil, so that the coins that come back are seen to arrive.
    const Ref<CoinGroup> coins = addCounter(frame, bagMouth);
    const Ref<UIAcquired> flyingCoins = FlyingCoins(frame);
    // Made last and on the screen itself, so that it lies over both the frame and the balloon and
    // catches the pointer before the buttons can.
    const UiBuilder shield = screen.Child("InputShield").CatchesPointer();

    const Ref<UI> ui = object.Add<UI>({._canvas = screen,
                                       ._coinGroup = coins,
                                       ._resistButton = resist,
                                       ._reportButton = report,
                                       ._getBackGroup = offer,
                                       ._uiAcquired = flyingCoins,
                                       ._inputShield = shield});
    // The balloon is not among the parts that UI holds, so the caller gets it separately.
    return {ui, balloon};
}

} // namespace Pellbrook::Content
