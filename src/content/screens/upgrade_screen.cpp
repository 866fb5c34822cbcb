/*
 * Builds the upgrade screen: three cards to buy from, a start and a back button, a notice for too
 * few coins, the coin counter and a tutorial hint. Each card is a glossy button with its price,
 * free offer and top-level stars stacked on one strip, and its UIUpgradeButton gets the parts that
 * change. UpgradeScreen puts the cards into slots that slide in and out by name, and hands
 * everything to one UIUpgrade on the screen object.
 */
#include "content/screens/home_screens.h"
#include "content/screens/home_widgets.h"
#include "content/screens/widgets.h"
#include "content/ui/hints.h"
#include "content/ui/icons.h"
#include "content/ui/ornament_sprites.h"
#include "content/ui/plate_sprites.h"
#include "content/ui/ui_kit.h"
#include "core/localization/localization_manager.h"
#include "day/upgrade/ui_upgrade.h"
#include "day/upgrade/ui_upgrade_button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"

namespace Pellbrook::Content {
namespace {

const Vec2 CardSize{316, 350};
constexpr float CardRadius = 48;
// From middle to middle, so cards 316 wide stand 28 apart.
constexpr float CardSpacing = 344;
const Vec2 PriceSize{268, 84};

// From the bottom edge to their middles.
constexpr float WayOutHeight = 132;
// Cards 350 high reach from 253 to 603 above the edge. That clears the buttons, which end at 212,
// and the notice, which starts at 732; check these sums when changing a height.
constexpr float CardHeight = 428;
constexpr float NoticeHeight = 790;

struct CardLook {
    std::string Name;
    std::string NameKey;
    Icon Picture;
    Hue Shade;
    // Steps from the middle card: -1 is left, 0 the middle and 1 right, so the left card's middle
    // is 344 left of centre.
    float Column = 0;
};

// The stars, the price and the offer all use this one place, so whichever was added later hides
// the earlier ones while it is shown.
UiBuilder addPriceStrip(UiBuilder card, std::string name) {
    return card.Child(std::move(name)).Place(Anchor::Bottom, {0, 78}, PriceSize);
}

/// Seen only at the top level, where no price covers it.
void addStars(UiBuilder card) {
    const UiBuilder stars = addPriceStrip(card, "Stars");
    // The large middle star comes last, to lie over its neighbours. The boxes just meet: half of
    // 84 and half of 68 make 76.
    for (const float x : {-76.0f, 76.0f, 0.0f}) {
        stars.Child("Star").Place({x, 0}, Vec2(x == 0 ? 84 : 68)).ShowsIcon(Icons::Get(Icon::Star));
    }
}

UiBuilder addOffer(UiBuilder card) {
    const UiBuilder offer = addPriceStrip(card, "Offer").Shows(Sprites::Glossy(Hues::Green, PriceSize.y, 36));
    const TextStyle style = LabelStyle(Hues::Green, 44).OnOneLine();
    IconAndText(offer.Child("Words").Inset({18, Sprites::LipOf(PriceSize.y), 18, 0}), Sprites::AdBadge(Hues::Green),
                Localize("COMMON_FREE"), style);
    return Pulses(offer);
}

Ref<UIUpgradeButton> addCard(UiBuilder slot, const CardLook& look) {
    const UiBuilder card =
        slot.Child(look.Name).Place(Anchor::Bottom, {look.Column * CardSpacing, CardHeight}, CardSize);
    GlossyButton(card, {.Shade = look.Shade});
    // A silver plate over the coloured face. It precedes the icon and the texts, so these stay
    // readable on top of it when the card is greyed.
    const UiBuilder faded = card.Child("Faded").Shows(Sprites::Glossy(Hues::Silver, CardSize.y, CardRadius));
    // The picture's middle is only 14 below the card's top edge, so 78 of its 184 stand out above
    // the card.
    card.Child("Icon").Place(Anchor::Top, {0, -14}, Vec2(184)).ShowsIcon(Icons::Get(look.Picture));
    card.Child("Name")
        .Place({0, 42}, {CardSize.x - 32, 60})
        .Says(Localize(look.NameKey), TextStyles::Rimmed.Sized(47).OnOneLine());
    // Left empty here, like the cost below: the upgrade button receives both texts and fills in
    // the values.
    const UiBuilder level = card.Child("Level")
                                .Place({0, -16}, {CardSize.x - 48, 50})
                                .Says("", TextStyles::Caption.Colored(UiColors::Gold).OnOneLine());

    // The order matters: the stars lie at the bottom, the price covers them, and the offer covers
    // the price. Adding the stars later would show them over a price.
    addStars(card);
    const UiBuilder price = addPriceStrip(card, "Price").Shows(Sprites::Pill(PriceSize.y));
    const UiBuilder cost = IconAndText(price.Child("Words").Inset({20, 4, 20, 0}), Icons::Get(Icon::Coin), "",
                                       TextStyles::Body.Sized(48).OnOneLine());
    const UiBuilder offer = addOffer(card);
    // RewardButton takes the card itself as its button, so GlossyButton must have been applied to
    // the card before. Its loading mark is added after the other parts and is drawn over them.
    return card.Add<UIUpgradeButton>({
        ._rewardButton = RewardButton(card),
        ._levelText = level,
        ._rewardArea = offer,
        ._costArea = price,
        ._costText = cost,
        ._bgDisable = faded,
    });
}

/// Jumps up, shakes its head, and fades away.
Ref<Animator> addNotEnoughNotice(UiBuilder parent) {
    constexpr float Seconds = 1.5f;
    const UiBuilder notice = parent.Child("NotEnough").Place(Anchor::Bottom, {0, NoticeHeight}, {760, 116});
    // The notice keeps the place and the animator, and the plate does the moving. The canvas group
    // lets a single alpha track fade the plate with its words.
    const UiBuilder plate =
        notice.Child("Plate").With<CanvasGroup>().Shows(Sprites::Glossy(Hues::Red, notice.Size().y, 44));
    IconAndText(plate.Child("Words").Inset({36, 14, 36, 0}), Icons::Get(Icon::Coin), Localize("UPGRADE_NOT_ENOUGH"),
                LabelStyle(Hues::Red, 56).OnOneLine());

    // The same name is the state's key below; the two have to stay alike.
    ClipBuilder play("Play", Seconds);
    // Grows from half size to full by 0.2 seconds, holds until 1.25 and shrinks to 0.8 while the
    // alpha track fades it out over the last quarter of a second.
    play.UniformScale("Plate",
                      {{0, 0.5f}, {0.2f, 1, Ease::OutBack}, {1.25f, 1, Ease::Linear}, {Seconds, 0.8f, Ease::InQuad}});
    // The swings get smaller, 3, -2.5 and 1.5 degrees, and are over at 0.5 seconds, well before
    // the fade.
    play.Rotation(
        "Plate",
        {{0.1f, {0, 0, 0}}, {0.2f, {0, 0, 3}}, {0.3f, {0, 0, -2.5f}}, {0.4f, {0, 0, 1.5f}}, {0.5f, {0, 0, 0}}});
    play.Property("Plate", UiProperty::GroupAlpha, {{1.25f, 1}, {Seconds, 0, Ease::Linear}});
    return notice.Add<Animator>({._states = {{"Play", play.Build()}}});
}

/// The hand comes down onto the card's picture: from below it would hide the card's price and the start button's words.
UiBuilder addHint(UiBuilder parent, ObjectRef firstCard) {
    const Vec2 onPicture{40, 120};
    const UiBuilder hint = parent.Child("Tutorial");
    HintCaption(hint, Localize("UPGRADE_HINT"), CaptionPlace::Top - 40);
    HintHand(hint, Gesture::Tap, {firstCard, onPicture}, {}, Reach::FromAbove);
    return hint;
}

} // namespace

Ref<UIUpgrade> UpgradeScreen(Builder root) {
    const UiBuilder screen = OverlayCanvas(root, CanvasOrder::Screen);
    const UiBuilder frame = SafeFrame(screen);

    // Each card has a slot of its own, so the slide can move the slot without touching what the
    // card does to itself when pressed.
    const auto equipment =
        addCard(frame.Child("LeftSlot"), {"Equipment", "UPGRADE_EQUIPMENT", Icon::FuelPump, Hues::Orange, -1});
    const auto staff = addCard(frame.Child("MiddleSlot"), {"Staff", "UPGRADE_STAFF", Icon::Staff, Hues::Blue, 0});
    const auto attracting =
        addCard(frame.Child("RightSlot"), {"Attracting", "UPGRADE_ATTRACTING", Icon::Attracting, Hues::Purple, 1});

    // Both buttons live in one holder and slide as one. They share the same spot, so only one of
    // them can be shown at a time without an overlap.
    const UiBuilder wayOut = frame.Child("WayOut");
    // The label is fetched again further down by the path "Face/Label", so that lookup depends on
    // the children GlossyButton makes.
    const UiBuilder dayStart = GlossyButton(
        wayOut.Child("StartDay").Place(Anchor::Bottom, {0, WayOutHeight}, {660, 160}), {.LabelKey = "HOME_START"});
    const UiBuilder back =
        GlossyButton(wayOut.Child("Back").Place(Anchor::Bottom, {0, WayOutHeight}, ButtonSizes::Medium),
                     {.Shade = Hues::Teal, .LabelKey = "COMMON_BACK"});

    constexpr float CardsAway = -860;
    // The slide's names must match those of the slots above; renaming one side alone breaks its
    // movement. The delays grow by 0.06, so the cards follow each other from left to right and the
    // buttons come last. The hint is built on the screen, after the frame, and so lies over the
    // cards.
    return screen.Add<UIUpgrade>({
        ._equipmentButton = equipment,
        ._staffButton = staff,
        ._attractingButton = attracting,
        ._backButton = back,
        ._notEnoughAnimator = addNotEnoughNotice(frame),
        ._animator = SlidesInAndOut(screen, {{"TopBar", 400},
                                             {"LeftSlot", CardsAway},
                                             {"MiddleSlot", CardsAway, 0.06f},
                                             {"RightSlot", CardsAway, 0.12f},
                                             {"WayOut", -400, 0.18f}}),
        ._coinUpdater = CoinCounter(frame.Child("TopBar"), 38),
        ._tutorial = addHint(screen, equipment->Object()),
        ._dayStartButton = dayStart,
        ._dayStartText = UiBuilder(dayStart->Find("Face/Label")),
    });
}

} // namespace Pellbrook::Content
