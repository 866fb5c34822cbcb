/*
 * Drops the customer's articles and has the player scan them one after another. Landed articles
 * enter ItemQueue through the drop's event, and playAsync() takes them from the front, waiting for
 * scanAsync() to finish with each before the next. The scanner's CanTouch and CanScan flags are
 * switched step by step, so that the player can act only when the article is ready. Success shows
 * the price, and the emotion's callback ends the game.
 */
#include "shop/store/inner/scan_barcode_game.h"

#include "core/actors/emotion.h"
#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/ui/canvas.h"
#include "shop/store/customer_actor.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/pos/pos_display.h"
#include "shop/store/scan/barcode.h"
#include "shop/store/scan/barcode_scanner.h"
#include "shop/store/scan/item.h"
#include "shop/store/scan/item_drop.h"

namespace Pellbrook::ConvenienceStore::Inner {

void ScanBarcodeGame::OnStartState() {
    _barcodeScanner->Object()->SetActive(true);
    _changeDirection->Object()->SetActive(false);
    _blocker->SetActive(true);
    if (Data) {
        _actor->ShowModel(Data->CustomerSkin());
    }
    startAsync().Forget();
}

Task<> ScanBarcodeGame::startAsync() {
    co_await NextFrame();
    // Subscribed before Fall(), so that no landing is missed.
    _itemDrop->OnItemDroped.Subscribe(this, [this](Ref<Item> item) { OnItemDroped(std::move(item)); });
    _itemDrop->SetItem(Data ? Data->ItemCount() : 1);
    _itemDrop->Fall();
    State.SetNext(GameState::Kind::Play);
}

Task<> ScanBarcodeGame::playAsync() {
    // The play state can begin before anything has landed; without this wait the loop would find
    // an empty queue and go straight to success.
    co_await WaitUntil([this] { return !ItemQueue.empty(); });
    _tutorial->Show();
    while (!ItemQueue.empty()) {
        const Ref<Item> item = ItemQueue.front();
        ItemQueue.pop_front();
        co_await scanAsync(item);
    }
    co_await Delay(EndDelaySeconds);
    State.SetNext(GameState::Kind::Success);
}

Task<> ScanBarcodeGame::scanAsync(Ref<Item> item) {
    const Ref<BarcodeScanner> scanner = _barcodeScanner;
    // Shared with the callbacks, which may outlive this step.
    const auto hasArrived = std::make_shared<bool>(false);
    item->Object()->SetParent(_scanArea, Keep::WorldPose);
    item->MoveToScanArea({0, 0, 0}, [hasArrived] { *hasArrived = true; });
    // The player may already take hold of the scanner while the article is moving, but reading
    // stays off until it has arrived and the short delay has passed.
    scanner->CanTouch = true;
    co_await WaitUntil([hasArrived] { return *hasArrived; });
    co_await Delay(ReadyDelaySeconds);

    item->EnableScan();
    scanner->CanScan = true;
    co_await WaitWhile([scanner] { return scanner->IsScanning(); });

    // A barcode is read once: it must not catch the ray again while the next article comes.
    scanner->ScanningBarcode->SetCanScan(false);
    scanner->CanScan = false;
    // The scanner is taken out of the player's hand while it snaps to the barcode and returns; the
    // callback of Restore() gives it back.
    scanner->CanTouch = false;
    const auto hasSnapped = std::make_shared<bool>(false);
    scanner->MoveToBarcode([hasSnapped] { *hasSnapped = true; });
    co_await WaitUntil([hasSnapped] { return *hasSnapped; });

    const auto isBack = std::make_shared<bool>(false);
    scanner->Restore([this, scanner, item, isBack] {
        scanner->CanTouch = true;
        // The article is swept away only once the scanner is back, and isBack then lets
        // playAsync() go on to the next one.
        item->MoveToTrashArea(_trashArea->Position());
        *isBack = true;
    });
    co_await WaitUntil([isBack] { return *isBack; });
}

void ScanBarcodeGame::OnSuccessState() {
    if (Data) {
        _display->Init(Data->Price());
    }
    _emotion->SetScreenPoint(_cvsCam->MainCamera(), _actor->GetFacePoint());
    _emotion->Play(EmotionType::Smile, [this] { onSuccessShown(); });
}

void ScanBarcodeGame::onSuccessShown() {
    _barcodeScanner->Object()->SetActive(false);
    GameEnd(true);
}

} // namespace Pellbrook::ConvenienceStore::Inner
