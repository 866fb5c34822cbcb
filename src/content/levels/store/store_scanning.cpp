#include "content/levels/store/scan_beam.h"
#include "content/levels/store/store_goods.h"
#include "content/levels/store/store_places.h"
#include "content/levels/store/store_set.h"
#include "content/models/shop/checkout.h"
#include "content/ui/hints.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/render/line.h"
#include "engine/ui/canvas.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/inner/scan_barcode_game.h"
#include "shop/store/scan/barcode_scanner.h"
#include "shop/store/scan/barcode_scanner_lazer.h"
#include "shop/store/scan/barcode_scanner_touch.h"
#include "shop/store/scan/item_drop.h"

namespace Pellbrook::Content {
namespace {

using namespace ConvenienceStore;
using namespace StorePlaces;
namespace StoreInner = ConvenienceStore::Inner;

/// The whole screen moves the scanner.
const Vec2 TouchAreaSize{2600, 2600};
/// The beam reaches the counter from the scanner's box.
constexpr float BeamReach = 0.4f;
/// It fans out from the window to a stripe as wide as the window, so that it shows on both sides of the head.
constexpr float BeamWidth = 0.012f;
constexpr float FanWidth = 0.075f;
constexpr Color Beam = Color::Hex(0xFF3B30, 0.55f);
/// The grip points back to the cashier's right hand, not at the cashier's eye, so that it hides neither the beam
/// nor the goods under the head. Only the drawn model turns: the rays keep the scanner's own frame.
const Vec3 GripTurn{0, -60, 0};
/// Tips the scan window back against the scanner's rest, so that the ray falls straight down.
const Vec3 RayDown{100, 0, 0};

Builder addScanner(Builder checkout, Ref<BarcodeScannerTouch>& touch) {
    const Builder range = checkout.Child("ScannerRange").At(ScannerRange);
    // Hidden until the scanning starts: its touch area covers the screen.
    const Builder scanner = range.Child("Scanner").At(ScannerRest).Turned(BarcodeScanner::RestAngles).Inactive();
    scanner.Child("Model").Turned(GripTurn).Shows(
        CachedMesh("Store/Scanner", [] { return Shop::HandScanner().Build(1.3f); }));
    touch = OverlayCanvas(scanner.Child("Ui"), CanvasOrder::Level)
                .Child("ScannerTouch")
                .Place({0, 0}, TouchAreaSize)
                .Add<BarcodeScannerTouch>({._scanner = scanner});
    return scanner;
}

Ref<BarcodeScannerLazer> addBeam(Builder scanner) {
    const Builder pointer = scanner.Child("RayPointer").Turned(RayDown);
    const Builder beam = scanner.Child("Beam");
    const Ref<Line> line = beam.Add<Line>(
        {._startWidth = BeamWidth, ._endWidth = FanWidth, ._startColor = Beam, ._endColor = Beam.WithAlpha(0.3f)});
    beam.Add<ScanBeamStripe>({._beam = line, ._across = scanner});
    const Ref<BarcodeScannerLazer> lazer =
        scanner.Add<BarcodeScannerLazer>({._rayPointer = pointer, ._lineRenderer = line});
    lazer->LazerDistance = BeamReach;
    lazer->LineWidth = BeamWidth;
    return lazer;
}

} // namespace

Ref<ConvenienceStore::Inner::ScanBarcodeGame> AddScanning(Builder root, const StoreSet& shop) {
    const Builder checkout = shop.Room.Child("Checkout").At(Checkout.Position).Turned({0, Checkout.Yaw, 0});
    Ref<BarcodeScannerTouch> touch;
    const Builder scanner = addScanner(checkout, touch);
    const Ref<BarcodeScanner> barcodeScanner = scanner.Add<BarcodeScanner>({
        ._camera = shop.Cameras->MainCamera(),
        ._scanPointer = scanner.Child("ScanPointer").Turned(RayDown),
        ._touch = touch,
        ._lazer = addBeam(scanner),
        ._emotion = shop.Emote,
    });
    // The customer's basket and the bag stand on the counter only while the articles are read: the paying hides them.
    const Builder shopping = checkout.Child("Shopping").Inactive();
    shopping.Child("Basket").At(BasketPlace).Turned({0, 15, 0}).Shows(CachedMesh("Store/Basket", [] {
        return Shop::ShopBasket().Build();
    }));
    const Builder bag = shopping.Child("Bag").At(BagPlace).Turned({0, -20, 0});
    bag.Shows(CachedMesh("Store/Bag", [] { return Shop::ShoppingBag().Build(); }));

    const Ref<Canvas> direction = OverlayCanvas(root.Child("ChangeDirection"), CanvasOrder::Level).Get<Canvas>();
    const Ref<StoreInner::ScanBarcodeGame> game =
        root.Child("ScanBarcodeGame")
            .Add<StoreInner::ScanBarcodeGame>({
                ._actor = shop.Customer,
                ._barcodeScanner = barcodeScanner,
                ._blocker = shopping,
                ._scanArea = checkout.Child("ScanArea").At(ScanPoint),
                ._trashArea = bag.Child("Opening").At({0, 0.32f, 0}),
                ._itemDrop = checkout.Child("ItemDrop").At(DropPoint).Add<ItemDrop>({._itemPrefabs = StoreGoods()}),
                ._display = shop.Display,
                ._tutorial = DragHint(root, "HINT_SCAN", scanner, checkout.Child("HintGoal").At(ScanPoint),
                                      CaptionPlace::Bottom),
                ._emotion = shop.Emote,
                ._changeDirection = direction,
            });
    game->_cvsCam = shop.Cameras;
    return game;
}

} // namespace Pellbrook::Content
