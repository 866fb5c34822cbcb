#include "content/clips/gestures.h"
#include "content/clips/walks.h"
#include "content/levels/store/store_places.h"
#include "content/levels/store/store_set.h"
#include "content/levels/store_till/card_terminal_rig.h"
#include "content/levels/store_till/terminal_stow.h"
#include "content/levels/store_till/till_rig.h"
#include "content/models/people/people.h"
#include "content/models/shop/interior.h"
#include "content/ui/feedback.h"
#include "core/actors/customer_skin.h"
#include "core/level/own_customers.h"
#include "engine/physics/collider.h"
#include "shop/store/creditcard/credit_card_game.h"
#include "shop/store/customer_actor.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/cvs_game_controller.h"
#include "shop/store/inner/drink_game.h"
#include "shop/store/inner/pre_drink_game.h"
#include "shop/store/inner/scan_barcode_game.h"
#include "shop/store/pos/pos_system.h"
#include "shop/store/pos/till_games.h"
#include "shop/store/scan/barcode_scanner.h"

namespace Pellbrook::Content {
namespace {

using namespace ConvenienceStore;
using namespace StorePlaces;
namespace StoreInner = ConvenienceStore::Inner;
using Clips::Gesture;

/// The counter is solid, so that the customer's articles land on it.
constexpr float CounterSlab = 0.1f;
const Vec2 CheckoutSlab{1.2f, 1.0f};
/// Shorter than the holder's wait, so that each view has settled when the game goes on.
constexpr float BlendSeconds = 0.9f;
/// On a screen taller than 9:16 the views of the counter and of the card terminal close in on their subject, rather
/// than show more bare counter above and below it: at the counter the till and the bag keep some of their width.
constexpr float CounterTallZoom = 0.6f;
constexpr float TerminalTallZoom = 0.7f;

Ref<CVSCam> addCameras(Builder root, Builder room, Ref<VirtualCamera> registerShot, Ref<VirtualCamera> terminalShot) {
    const Ref<Camera> camera = LevelCamera(room, Counter, Shop::IndoorLens());
    // Kept switched off, for a view of its own of the pour.
    const Ref<Camera> drinkCamera = LevelCamera(room, Drink, Shop::IndoorLens(), "DrinkCamera");
    drinkCamera->Object()->SetActive(false);
    const auto shot = [&](std::string name, const View& view) { return LevelShot(room, std::move(name), view); };
    const Ref<VirtualCamera> counterShot = shot("Counter", Counter);
    counterShot->_tallScreenZoom = CounterTallZoom;
    terminalShot->_tallScreenZoom = TerminalTallZoom;
    return root.Add<CVSCam>({
        ._camera = camera,
        ._brain = camera->Object()->Add<CameraBrain>({._defaultBlend = {BlendStyle::EaseInOut, BlendSeconds}}),
        ._vcam = {counterShot, registerShot, shot("Customer", Customer), shot("Drink", Drink),
                  shot("DrinkMove", DrinkMove), terminalShot, shot("DrinkCustomer", DrinkCustomer)},
        ._drinkCamera = drinkCamera,
    });
}

Ref<CustomerActor> addCustomer(Builder room) {
    const Builder actor = room.Child("Customer").At(CustomerActor::CounterPosition);
    const Builder container = actor.Child("Container");
    const Builder skin = container.Child("Skin");
    People::AddFootShadow(actor);
    return actor.Add<CustomerActor>({
        ._skin = skin.Add<CustomerSkin>({._container = skin}),
        ._container = container,
        ._clips = {._idle = Clips::Perform(Gesture::Idle),
                   ._walk = Clips::Walk(),
                   ._pay01 = Clips::Perform(Gesture::Pay),
                   ._pay02 = Clips::Perform(Gesture::PayPolitely)},
    });
}

/// Only the checkout's end of the counter is solid, where the customer's articles land; the till finds where a
/// dragged bill goes by what lies under it.
void addCounterTop(Builder room) {
    const Vec3 middle = Checkout.Position + Vec3(-CheckoutSlab.x / 2 + 0.35f, -CounterSlab / 2, 0);
    room.Child("CounterTop").At(middle).With<BoxCollider>({._size = {CheckoutSlab.x, CounterSlab, CheckoutSlab.y}});
}

struct CardOnTheCounterFields {
    Ref<CVSGameController> _controller;
    ObjectRef _card;
};

/// A customer who comes for a coffee has laid the card on the counter before ordering; the pour takes it away.
class CardOnTheCounter : public Authored<CardOnTheCounterFields> {
    void OnFirstFrame() override {
        const auto visit = _controller->LevelDataAs<ConvenienceStoreData>();
        _card->SetActive(visit && visit->Mode() == InnerGamesMode::Drink);
    }
};

void describe(Builder root) {
    const Builder room = Shop::AddInterior(root);
    addCounterTop(room);
    const StoreTill::Till till = StoreTill::AddTill(room.Child("Till").At(TillSpot.Position), root);
    const StoreTill::Terminal terminal =
        StoreTill::AddCardTerminal(room.Child("Terminal").At(TerminalSpot.Position), root);
    const StoreSet shop{.Room = room,
                        .Cameras = addCameras(root, room, till.RegisterShot, terminal.CardScannerShot),
                        .Customer = addCustomer(room),
                        .Emote = EmoteOverlay(root),
                        .Display = till.System->_view.Display()};

    const Ref<StoreInner::ScanBarcodeGame> scanning = AddScanning(root, shop);
    const CoffeeGames coffee = AddCoffeeCorner(root, shop);
    const StoreTill::TillGames paying = StoreTill::AddTillGames(
        root, till, shop.Customer, scanning->_barcodeScanner->Object(), scanning->_blocker, shop.Emote);
    StoreTill::ConnectTill(till, paying, shop.Cameras);
    const Ref<StoreInner::CreditCardGame> card =
        StoreTill::AddCardGame(root, terminal, shop.Customer, coffee.SizeBoard);
    card->_cvsCam = shop.Cameras;
    terminal.Stow->_cvsCam = shop.Cameras;

    // One sequence for each mode, in the order of its values.
    const Ref<CVSGameController> controller = root.Add<CVSGameController>({
        ._cvsCam = shop.Cameras,
        ._modeInnerGames = {{{scanning, paying.Payment, paying.Change}},
                            {{coffee.Order, coffee.Pour, card}},
                            {{scanning, card}}},
        ._customer = shop.Customer,
    });
    root.Add<CardOnTheCounter>({._controller = controller, ._card = coffee.Pour->_creditCardObj});
}

/// Models the shop and the till; the customer's rig shows the first customer until the record's own, whom the day
/// readies with the level, takes their place.
void ready() {
    Shop::ReadyInterior();
    StoreTill::ReadyTill();
    People::ReadyPerson(People::Cast::Customer(CustomerSkinFields{}._customerSkinId));
}

} // namespace

void AddStoreLevel() {
    LevelCatalogue::Add<CVSGameController, ConvenienceStoreData>("ConvenienceStore", describe, ready);
    OwnCustomers::Add("ConvenienceStore", [](const LevelDataBase& record) {
        return Day::DayCustomer{.Car = CarSkinId::None,
                                .Customer = static_cast<const ConvenienceStoreData&>(record).CustomerSkin()};
    });
}

} // namespace Pellbrook::Content
