/*
 * Builds the props of the coffee corner and wires the two games that are played with them, the
 * drink order on the tablet and then the pour. The small builders each make one prop and return
 * handles to just the parts that a game needs. AddCoffeeCorner calls them before it adds either
 * game, because the games take those handles as fields. Both games share the customer, the message
 * bubble, the tablet and the size ticket, so a change to one of these reaches both. Several props
 * are left switched off or blank here, to be shown or filled in during play.
 */
#include "content/effects/effects.h"
#include "content/levels/store/store_places.h"
#include "content/levels/store/store_set.h"
#include "content/models/shop/checkout.h"
#include "content/ui/feedback.h"
#include "content/ui/hints.h"
#include "content/ui/icons.h"
#include "content/ui/ui_kit.h"
#include "engine/mesh/kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/store/customer_actor.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/inner/drink_game.h"
#include "shop/store/inner/pre_drink_game.h"

namespace Pellbrook::Content {
namespace {

using namespace ConvenienceStore;
using namespace StorePlaces;
namespace StoreInner = ConvenienceStore::Inner;
using StoreInner::TabletButtons;

constexpr Color Coffee = Color::Hex(0x6B3A22);
constexpr Color Crema = Color::Hex(0xC98A52);
constexpr Color TabletFace = Color::Hex(0xFFF5E2);
constexpr Color Glow = Color::Hex(0x4CE36A);

/// The cup stands under the spout on the drip tray.
const Vec3 CupPlace{0, Shop::DripTrayHeight + 0.011f, -0.13f};
/// The level of an empty cup, as a share of the full one across and up.
const Vec3 EmptyLevel{0.72f, 0.02f, 0.72f};
/// The mark that the fill must reach.
constexpr float MarkHeight = 0.5f * (Shop::CupHeight - 0.012f) + 0.006f;

/// The tablet's screen, in canvas units; a button is authored ten times its size and shown at a tenth.
constexpr float TabletUnitsPerMetre = 4000;
constexpr float ButtonSide = 2600;
constexpr float GlowSide = 4300;
// Centre to centre. It exceeds the slot's 380 by 20, but two neighbouring glows, each 430 wide
// when shown, would overlap by 30.
constexpr float ButtonSpacing = 400;

/// The tablet's pictures, drawn once for the run.
struct TabletDrawings {
    std::map<std::string, SpritePtr> Sprites;
};

// Looks a picture up by name and draws it on the first request. Indexing the map adds an empty
// pointer for a new name, and the sprite is stored through the reference, so a later call with
// that name, such as the second one for "cappuccino", gets the same sprite.
SpritePtr drawing(const std::string& name) {
    SpritePtr& sprite = Service<TabletDrawings>().Sprites[name];
    if (!sprite) {
        sprite = MakeSprite(Vec2(128), [name] { return DrawIconFile(name, 256); });
    }
    return sprite;
}

// Handles to the cup's moving parts. Level stands at the full cup's scale and Empty, which has
// nothing to show, carries the empty cup's scale, so the two give the pour its end points.
struct Cup {
    Builder Root;
    ObjectRef InCoffee;
    ObjectRef Level;
    ObjectRef Empty;
    Ref<MeshRenderer> Mark;
};

Cup addCup(Builder corner) {
    const Builder cup = corner.Child("Cup").At(CupPlace);
    cup.Shows(CachedMesh("Store/Cup", [] { return Shop::PaperCup().Build(1.5f); }));
    // Body and Surface both hang from Level, so scaling Level changes them together, and this one
    // parent hides them both until there is coffee to see. It has no offset or scale of its own,
    // so Level and Empty can be compared directly.
    const Builder inCoffee = cup.Child("Coffee").Inactive();
    const Builder level = inCoffee.Child("Level");
    level.Child("Body").Shows(CachedMesh("Store/CoffeeBody", [] { return Shop::CoffeeBody().Build(1.5f); }));
    level.Child("Surface").Shows(CachedMesh("Store/CoffeeSurface", [] { return Shop::CoffeeSurface().Build(1.5f); }));
    const Builder mark = cup.Child("Mark").At({0, MarkHeight, 0});
    mark.Shows(CachedMesh("Store/CupMark", [] {
        Model ring;
        // MarkHeight works out to half of CupHeight, since the 0.006 added cancels half of the
        // 0.012 taken off. The radius is therefore taken halfway between bottom and top, plus 1.5
        // mm to bring the ring out from the wall. Moving the mark means changing this 0.5 as well.
        const float radius = Shop::CupBottomRadius + (Shop::CupTopRadius - Shop::CupBottomRadius) * 0.5f + 0.0015f;
        ring.Add(Torus(radius, 0.0022f)).Painted(Palette::White).Glowing(0.6f);
        return ring.Build(1.5f);
    }));
    return {cup, inCoffee, level, cup.Child("Empty").Scaled(EmptyLevel), mark->Get<MeshRenderer>()};
}

// The parts go separate ways: the order game gets the text, while the pour and the card game get
// the root.
struct SizeTicket {
    ObjectRef Root;
    Ref<Text> Size;
};

SizeTicket addSizeTicket(Builder machine) {
    const Builder ticket = machine.Child("SizeTicket").At({0.14f, 0.34f, -0.205f}).Turned({0, 0, -6});
    const UiBuilder canvas = WorldCanvas(ticket, {400, 400}, 0.1f);
    canvas.Child("Paper").Place({0, 0}, {400, 400}).Shows(Sprites::Rounded(40), Palette::Yellow);
    return {ticket, canvas.Child("Size")
                        .Place({0, -10}, {360, 360})
                        .Says("", TextStyles::Title.Sized(260).OnOneLine())
                        .Get<Text>()};
}

// The three arrays run in step: index i is the same choice's button, glow and label.
struct Tablet {
    Builder Root;
    Ref<Text> Title;
    std::array<Ref<Image>, TabletButtons> Buttons;
    std::array<Ref<Image>, TabletButtons> Glows;
    std::array<Ref<Text>, TabletButtons> Labels;
    Ref<RectTransform> Panel;
};

Tablet addTablet(Builder room) {
    const Builder root = room.Child("Tablet").At(TabletSpot.Position).Turned({0, TabletSpot.Yaw, 0}).Inactive();
    root.Shows(CachedMesh("Store/Tablet", [] { return Shop::OrderTablet().Build(1.3f); }));
    // Its canvas is read from its -Z side, towards the cashier; it lies just in front of the glass.
    const Builder glass =
        root.Child("Screen").At(Shop::TabletScreenCenter + Vec3(0, 0.006f, 0.008f)).Turned({Shop::TabletTilt, 180, 0});
    // The canvas is given these units and the screen's width in metres, so 4000 units make a metre
    // and the 400 between buttons comes to 10 cm.
    const Vec2 units = Shop::TabletScreen * TabletUnitsPerMetre;
    const UiBuilder screen = WorldCanvas(glass, units, Shop::TabletScreen.x);
    screen.Child("Face").Place({0, 0}, units).Shows(Sprites::Rounded(60), TabletFace);
    Tablet tablet{.Root = root};
    tablet.Title = screen.Child("Title")
                       .Place({0, 360}, {1200, 160})
                       .Says("", TextStyles::Body.Sized(110).OnOneLine())
                       .Get<Text>();
    const UiBuilder panel = screen.Child("Choices").Place({0, -60}, {1300, 700});
    // The slots and labels are children of the panel and the title is not, so moving or scaling
    // the panel carries the choices and leaves the title where it is.
    tablet.Panel = panel;
    for (std::size_t i = 0; i < TabletButtons; ++i) {
        // The index becomes a float before 1 is taken off, as an unsigned 0 would wrap round.
        // Three buttons stand at -400, 0 and 400, centred on the panel.
        const float x = (static_cast<float>(i) - 1) * ButtonSpacing;
        const UiBuilder slot = panel.Child("Choice").Place({x, 60}, {380, 380});
        // At a tenth, 4300 becomes 430 and the corner of 600 becomes 60, the same as the plate's.
        // The plate added next is 340 wide, which leaves a green rim of 45 on each side.
        tablet.Glows[i] = slot.Child("Glow")
                              .Place({0, 0}, Vec2(GlowSide))
                              .Scaled(0.1f)
                              .Shows(Sprites::Rounded(600), Glow)
                              .Get<Image>();
        slot.Child("Plate").Place({0, 0}, {340, 340}).Shows(Sprites::Rounded(60), Palette::White);
        // Starts without a picture; the order game holds this image together with the icons for
        // the kinds and the sizes. It is shown 260 wide, 40 inside the plate's edge all round.
        const UiBuilder button = slot.Child("Button").Place({0, 0}, Vec2(ButtonSide)).Scaled(0.1f).Shows(nullptr);
        button.With<Button>();
        tablet.Buttons[i] = button.Get<Image>();
        tablet.Labels[i] = panel.Child("Label")
                               .Place({x, -230}, {390, 120})
                               .Says("", TextStyles::Body.Sized(62).OnOneLine())
                               .Get<Text>();
    }
    return tablet;
}

struct OrderSpeech {
    Builder Root;
    Ref<Text> Sentence;
};

// The canvas and balloon hang from the inactive holder, so switching that one object shows or
// hides the whole speech.
OrderSpeech addSpeech(Builder root) {
    const Builder holder = root.Child("OrderSpeech").Inactive();
    const UiBuilder speech = OverlayCanvas(holder, CanvasOrder::Level);
    const UiBuilder balloon = Balloon(speech.Child("Balloon").Place(Anchor::Top, {60, -210}, {860, 160}), -200);
    return {holder, balloon.Child("Text").Inset(Insets::Symmetric(44, 22)).Says("", TextStyles::Speech).Get<Text>()};
}

// The size text and the bubble are passed in rather than made here, because the pour uses the same
// ticket and bubble. Keys and icons are matched by position: americano, espresso, cappuccino, and
// small, medium, large. Reordering one list means reordering its partner.
Ref<StoreInner::PreDrinkGame> addOrderGame(Builder root, const StoreSet& shop, const Tablet& tablet, Ref<Text> size,
                                           Ref<CustomerMessage> bubble) {
    const OrderSpeech speech = addSpeech(root);
    const Ref<StoreInner::PreDrinkGame> game =
        root.Child("PreDrinkGame")
            .Add<StoreInner::PreDrinkGame>({
                ._actor = shop.Customer,
                ._cm = bubble,
                ._sizeOderText = size,
                ._emotion = shop.Emote,
                ._oderTablet = tablet.Root,
                ._oderCanvas = speech.Root,
                ._oderText = speech.Sentence,
                ._greenImage = tablet.Glows,
                ._tabletTitleText = tablet.Title,
                ._tabletButtonUnder = tablet.Labels,
                ._drinkKindKeys = {"CVS_DRINK_KIND_AMERICANO", "CVS_DRINK_KIND_ESPRESSO", "CVS_DRINK_KIND_CAPPUCINO"},
                ._drinkSizeKeys = {"CVS_DRINK_SMALL", "CVS_DRINK_MEDIUM", "CVS_DRINK_LARGE"},
                ._uiTrans = {tablet.Panel},
                ._tabletButton = tablet.Buttons,
                ._kindIcon = {drawing("americano"), drawing("espresso"), drawing("cappuccino")},
                ._sizeIcon = {drawing("cup_small"), drawing("cup_medium"), drawing("cup_large")},
            });
    game->_cvsCam = shop.Cameras;
    return game;
}

} // namespace

// Props go under the shop's room and the games under the level's root. The tablet and the card
// belong to the room and not to the corner, so their places do not follow the corner's position
// and turn.
CoffeeGames AddCoffeeCorner(Builder root, const StoreSet& shop) {
    const Builder corner = shop.Room.Child("CoffeeCorner").At(CoffeeCorner.Position).Turned({0, CoffeeCorner.Yaw, 0});
    const Builder machine = corner.Child("Machine");
    machine.Shows(CachedMesh("Store/CoffeeMachine", [] { return Shop::CoffeeMachine().Build(1.2f); }));
    const SizeTicket ticket = addSizeTicket(machine);
    // The machine's screen shows that it is ready to pour.
    const UiBuilder screen = WorldCanvas(machine.Child("Screen").At(Shop::CoffeeScreen), {560, 200}, 0.14f);
    screen.Child("Cup").Place({0, 0}, {180, 180}).ShowsIcon(drawing("cappuccino"));
    const Cup cup = addCup(corner);
    const Tablet tablet = addTablet(shop.Room);
    const Ref<CustomerMessage> bubble = MessageBubble(Builder(shop.Customer->Object()), 0.42f);
    // Beside the head, on the screen's right, clear of the order that is spoken above it.
    bubble->Object()->SetLocalPosition({-0.5f, 1.05f, 0});
    const Builder card = shop.Room.Child("Card").At(HandOver + Vec3(0.22f, 0.002f, 0.04f)).Turned({0, 200, 0});
    card.Shows(CachedMesh("Store/Card", [] { return Shop::BankCard().Build(); }));
    // CardOnTheCounter sets this again on the first frame, and switches the card on only for a
    // visit in Drink mode.
    card->SetActive(false);

    // The quarter turn about X points the spout's +Z axis straight down, towards the cup.
    const Builder spout = corner.Child("Spout").At(Shop::CoffeeSpout).Turned({90, 0, 0});
    const auto stream = Effects::Pour(spout, {.Scale = 0.2f, .Starts = Effects::Start::WhenShown, .Tint = Coffee});
    // The effect starts when it is shown, so keeping its object off holds the stream back until
    // something activates it.
    stream->Object()->SetActive(false);
    // Hangs from the cup and not from Level, so the ripples stay 1 cm below the rim at their own
    // size while the coffee's scale changes.
    const auto ripples = Effects::Ripples(cup.Root.Child("Ripples").At({0, Shop::CupHeight - 0.01f, 0}),
                                          {.Scale = 0.08f, .Starts = Effects::Start::WhenShown, .Tint = Crema});

    const Ref<StoreInner::DrinkGame> pour =
        root.Child("DrinkGame")
            .Add<StoreInner::DrinkGame>({
                ._actor = shop.Customer,
                ._display = shop.Display,
                ._tutorial = HoldHint(root, "HINT_POUR", cup.Root, CaptionPlace::Bottom),
                ._emotion = shop.Emote,
                ._changeDirection = OverlayCanvas(root.Child("PourDirection"), CanvasOrder::Level).Get<Canvas>(),
                ._coffUp = cup.Level,
                ._coffDown = cup.Empty,
                ._inCoff = cup.InCoffee,
                ._coffPS = stream,
                ._coffWavePS = ripples,
                ._coffCup = cup.Root,
                ._watasuPos = shop.Room.Child("HandOver").At(HandOver),
                ._unactiveObj = {tablet.Root},
                ._cm = bubble,
                ._lineMeshRenderer = cup.Mark,
                ._drinkSizeObj = ticket.Root,
                ._creditCardObj = card,
            });
    pour->_cvsCam = shop.Cameras;
    // The order must match CoffeeGames: order game, pour, ticket. The order game is built last but
    // played first, which works because neither game holds a reference to the other.
    return {addOrderGame(root, shop, tablet, ticket.Size, bubble), pour, ticket.Root};
}

} // namespace Pellbrook::Content
