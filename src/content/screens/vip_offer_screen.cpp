/*
 * Builds the VIP offer as an overlay on the given object: a veil that darkens the view, a panel
 * with the amount, a heading across its top, and buttons to accept or refuse. The parts come in
 * one after another through their tween delays. The amount's text and the two buttons go to a
 * UIVipCustomer, which is returned; accepting runs through a rewarded-ad button.
 */
#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "content/ui/icons.h"
#include "content/ui/sprite_cache.h"
#include "day/screens/ui_vip_customer.h"

namespace Pellbrook::Content {
namespace {

/// Dark at the top and the bottom, and clear in the middle, where the VIP waits.
SpritePtr spotlightVeil() {
    // Only the height matters to the gradient, so 8 pixels of width will do.
    return SharedSprite("SpotlightVeil", {.Size = {8, 256}}, [](Painter& painter) {
        // The circle serves as a plain fill: its radius of 200 is beyond the sprite's corners,
        // about 128 from the middle.
        painter.Fill(FlatShape::Circle({0, 0}, 200), [](Vec2 point) {
            // The clear band is centred on y = -14: nothing is drawn from -30 to 2, and the veil
            // reaches its full 0.85 at 82 above and at -110 below.
            return UiColors::Dusk.WithAlpha(0.85f * SmoothStep(16, 96, std::abs(point.y + 14)));
        });
    });
}

/// Gives the text of the amount.
UiBuilder addReward(UiBuilder frame) {
    const UiBuilder panel = PopsIn(Panel(frame.Child("Reward").Place(Anchor::Top, {0, -572}, {700, 450})), 0.12f);
    panel.Child("Message")
        .Place({0, 38}, {600, 70})
        .Says(Localize("VIP_MESSAGE"), TextStyles::Body.Sized(46).OnOneLine());
    const UiBuilder card = Card(panel.Child("Card").Place({0, -96}, {620, 170}), Color::Hex(0xFFEDB8));
    // The amount starts empty, and the builder returned is the text, not the card around it.
    return IconAndText(card.Child("Amount").Inset(Insets::Symmetric(24, 10)), Icons::Get(Icon::CoinPile), "",
                       TextStyles::Amount.Sized(120));
}

void addHeading(UiBuilder frame) {
    // The heading has no size and serves as a point to arrange things round. The ribbon is added
    // last, to cover the foot of the crown and the rays.
    const UiBuilder heading = PopsIn(frame.Child("Heading").Place(Anchor::Top, {0, -360}, {0, 0}));
    SunRays(heading.Child("Rays").Place({0, 170}, Vec2(640)), UiColors::Gold.WithAlpha(0.8f));
    Sways(heading.Child("Crown").Place({0, 170}, Vec2(240)).ShowsIcon(Icons::Get(Icon::Crown)), 4);
    Twinkles(heading, {{-160, 200}, {160, 250}, {220, 140}, {-230, 125}});
    Ribbon(heading, Anchor::Center, {0, 0}, Localize("VIP_TITLE"), Hues::Purple);
}

} // namespace

Ref<UIVipCustomer> VipOfferScreen(Builder object) {
    const UiBuilder screen = OverlayCanvas(object, CanvasOrder::Screen);
    FadesIn(screen.Child("Backdrop").Shows(spotlightVeil()).CatchesPointer());
    const UiBuilder frame = SafeFrame(screen);
    // The reward comes before the heading, because the ribbon's middle lies 13 below the panel's
    // top edge and has to be drawn over it.
    const UiBuilder amount = addReward(frame);
    addHeading(frame);

    // The slot pops in and the button inside it pulses; on one object the two tweens would work
    // against each other.
    const UiBuilder slot = PopsIn(frame.Child("AcceptSlot").Place(Anchor::Bottom, {0, 330}, ButtonSizes::Wide), 0.25f);
    const UiBuilder accept =
        GlossyButton(Pulses(slot.Child("VipAccept"), 0.04f), {.LabelKey = "VIP_ACCEPT", .ShowsAdBadge = true});
    const UiBuilder noThanks =
        TextButton(FadesIn(frame.Child("VipNoThanks").Place(Anchor::Bottom, {0, 126}, {600, 110})), "VIP_NO_THANKS");

    return object.Add<UIVipCustomer>(
        {._coinText = amount, ._rewardButton = RewardButton(accept), ._noThanksButton = noThanks});
}

} // namespace Pellbrook::Content
