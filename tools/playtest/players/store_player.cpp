#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"
#include "shop/store/cvs_game_controller.h"
#include "shop/store/inner/drink_game.h"
#include "shop/store/inner/pre_drink_game.h"
#include "shop/store/inner/scan_barcode_game.h"
#include "shop/store/scan/barcode.h"
#include "shop/store/scan/barcode_scanner.h"
#include "shop/store/scan/barcode_scanner_touch.h"
#include "shop/store/scan/item.h"

namespace Pellbrook::Playtest {
namespace {

using namespace ConvenienceStore;
namespace StoreInner = ConvenienceStore::Inner;
using StoreInner::GameState;

constexpr float LookingSeconds = 0.4f;
constexpr float AimingSpeed = 700;
constexpr float WigglePixels = 14;
constexpr int Wiggles = 12;
/// Anywhere on the screen moves the scanner; a thumb starts low in the middle.
const Vec2 ThumbPlace{540, 640};
/// Poured past the mark, short of the brim, as a careful hand does.
constexpr float PourUntil = 0.75f;

bool isPlaying(const StoreInner::InnerGame& game) {
    return game.State.CurrentState.Value() == GameState::Kind::Play;
}

/// The barcode that may be read now, if any.
Ref<Barcode> readableBarcode(const StoreInner::ScanBarcodeGame& game) {
    for (int index = 0; index < game._scanArea->ChildCount(); ++index) {
        const Ref<Item> item = game._scanArea->Child(index)->Get<Item>();
        if (item && item->BarCode()->CanScan()) {
            return item->BarCode();
        }
    }
    return {};
}

/// The finger's way that brings the scanner's downward ray onto the barcode.
Vec2 dragOnto(const BarcodeScanner& scanner, const Barcode& barcode) {
    const ObjectRef model = scanner._touch->ScannerTransform();
    const Vec3 goal = model->Parent()->ToLocal(barcode.Object()->Position()) - model->LocalPosition();
    return Vec2(goal.x, goal.z) * BarcodeScannerTouch::PixelsPerMetre;
}

Task<> scanNextArticle(Ref<StoreInner::ScanBarcodeGame> game) {
    const Ref<BarcodeScanner> scanner = game->_barcodeScanner;
    const Ref<Barcode> barcode = readableBarcode(*game);
    if (!isPlaying(*game) || !scanner->CanScan || !barcode) {
        co_return;
    }
    co_await Delay(LookingSeconds);
    co_await Finger::Press(ThumbPlace);
    co_await Finger::MoveTo(ThumbPlace + dragOnto(*scanner, *barcode), AimingSpeed);
    // A hand that is nearly there feels its way onto the bars.
    for (int wiggle = 0; wiggle < Wiggles && scanner->IsScanning(); ++wiggle) {
        const Vec2 nudge = Vec2(wiggle % 2 == 0 ? 1 : -1, wiggle % 4 < 2 ? 1 : -1) * WigglePixels;
        co_await Finger::MoveTo(Finger::Position() + dragOnto(*scanner, *barcode) + nudge, AimingSpeed);
    }
    co_await Finger::Release();
}

/// The button whose glow shows the customer's wish, or the first when none glows.
Task<> answerOrder(Ref<StoreInner::PreDrinkGame> game) {
    if (game->IsButtonInvalid() || !game->_oderTablet->IsActiveInHierarchy()) {
        co_return;
    }
    co_await Delay(LookingSeconds);
    std::size_t answer = 0;
    for (std::size_t index = 0; index < StoreInner::TabletButtons; ++index) {
        if (game->_greenImage[index]->IsEnabled()) {
            answer = index;
        }
    }
    co_await Finger::Tap(ScreenPointOf(game->_tabletButton[answer]->Object()));
}

Task<> pourCoffee(Ref<StoreInner::DrinkGame> game) {
    if (!isPlaying(*game) || game->CoffRatio() >= StoreInner::DrinkGame::EnoughFill) {
        co_return;
    }
    co_await Delay(LookingSeconds);
    co_await Finger::Press(ScreenPointOf(game->_coffCup));
    co_await WaitUntil([game] { return game->CoffRatio() >= PourUntil; });
    co_await Finger::Release();
}

/// Every small game of the shop is on the level's template all the time: the one that runs is the one to play.
Task<> serveCustomer(Ref<CVSGameController> level) {
    const Ref<StoreInner::InnerGame> game = level->CurrentGame();
    if (!game) {
        co_return;
    }
    if (const auto scanning = game.As<StoreInner::ScanBarcodeGame>()) {
        co_await scanNextArticle(scanning);
    } else if (const auto order = game.As<StoreInner::PreDrinkGame>()) {
        co_await answerOrder(order);
    } else if (const auto pour = game.As<StoreInner::DrinkGame>()) {
        co_await pourCoffee(pour);
    }
}

} // namespace

void AddStorePlayer(PlayerTable& table) {
    table.Add(serveCustomer);
}

} // namespace Pellbrook::Playtest
