#include "content/screens/screens.h"
#include "content/screens/widgets.h"
#include "content/ui/icons.h"
#include "content/ui/sprite_cache.h"
#include "day/screens/ui_vip_customer.h"

namespace Pellbrook::Content {
namespace {

/// Dark at the top and the bottom, and clear in the middle, where the VIP waits.
SpritePtr spotlightVeil() {
    return SharedSprite("SpotlightVeil", {.Size = {8, 256}}, [](Painter& painter) {
        painter.Fill(FlatShape::Circle({0, 0}, 200), [](Vec2 point) {
            return UiColors::Dusk.WithAlpha(0.85f * SmoothStep(14, 100, std::abs(point.y - 14)));
        });
    });
}

void addHeading(UiBuilder frame) {
    const UiBuilder heading = PopsIn(frame.Child("Heading").Place(Anchor::Top, {0, -410}, {0, 0}));
    SunRays(heading.Child("Rays").Place({0, 150}, Vec2(820)), UiColors::Gold.WithAlpha(0.7f));
    Sways(heading.Child("Crown").Place({0, 176}, Vec2(250)).ShowsIcon(Icons::Get(Icon::Crown)), 4);
    Twinkles(heading, {{-180, 210}, {170, 250}, {230, 140}, {-250, 130}});
    Ribbon(heading, Anchor::Center, {0, 0}, Localize("VIP_TITLE"), Hues::Purple);
}

/// Gives the text of the amount.
UiBuilder addReward(UiBuilder panel) {
    panel.Child("Message")
        .Place(Anchor::Top, {0, -78}, {800, 90})
        .Says(Localize("VIP_MESSAGE"), TextStyles::Body.Sized(48).OnOneLine());
    const UiBuilder card = Card(panel.Child("Reward").Place(Anchor::Top, {0, -228}, {780, 190}), Color::Hex(0xFFEDB8));
    return IconAndText(card.Child("Amount").Inset(Insets::Symmetric(30, 14)), Icons::Get(Icon::CoinPile), "",
                       TextStyles::Amount.Sized(132));
}

} // namespace

Ref<UIVipCustomer> VipOfferScreen(Builder object) {
    const UiBuilder screen = OverlayCanvas(object, CanvasOrder::Screen);
    FadesIn(screen.Child("Backdrop").Shows(spotlightVeil()).CatchesPointer());
    const UiBuilder frame = SafeFrame(screen);
    addHeading(frame);

    const UiBuilder panel = PopsIn(Panel(frame.Child("Offer").Place(Anchor::Bottom, {0, 520}, {880, 470})), 0.12f);
    const UiBuilder amount = addReward(panel);
    const UiBuilder accept =
        GlossyButton(Pulses(panel.Child("VipAccept").Place(Anchor::Bottom, {0, 10}, {640, 190}), 0.04f),
                     {.LabelKey = "VIP_ACCEPT", .ShowsAdBadge = true});
    const UiBuilder noThanks =
        TextButton(FadesIn(frame.Child("VipNoThanks").Place(Anchor::Bottom, {0, 108}, {600, 110})), "VIP_NO_THANKS");

    return object.Add<UIVipCustomer>(
        {._coinText = amount, ._rewardButton = RewardButton(accept), ._noThanksButton = noThanks});
}

} // namespace Pellbrook::Content
