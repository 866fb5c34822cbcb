#pragma once

#include "shop/store/inner/inner_game.h"

#include <deque>

namespace Engine {
class Canvas;
}

namespace Pellbrook {
class Emotion;
class UITutorialControllerV2;
} // namespace Pellbrook

namespace Pellbrook::ConvenienceStore {
class BarcodeScanner;
class CustomerActor;
class Item;
class ItemDrop;
} // namespace Pellbrook::ConvenienceStore

namespace Pellbrook::ConvenienceStore::Pos {
class PosDisplay;
}

namespace Pellbrook::ConvenienceStore::Inner {

struct ScanBarcodeGameFields {
    Ref<CustomerActor> _actor;
    Ref<BarcodeScanner> _barcodeScanner;
    /// Shown for the whole game and left shown; the paying games hide it.
    ObjectRef _blocker;
    /// Where each article is presented to the scanner.
    ObjectRef _scanArea;
    /// Where read articles are swept to.
    ObjectRef _trashArea;
    Ref<ItemDrop> _itemDrop;
    /// The till display, which shows the price at the end.
    Ref<Pos::PosDisplay> _display;
    Ref<UITutorialControllerV2> _tutorial;
    Ref<Emotion> _emotion;
    Ref<Canvas> _changeDirection;
};

/// The customer's articles drop on the counter; the player reads the barcode of each with the hand scanner. It waits
/// for the player without limit and cannot be lost.
class ScanBarcodeGame : public Authored<ScanBarcodeGameFields, InnerGame> {
public:
    /// Between an article's arrival and its barcode becoming readable.
    static constexpr float ReadyDelaySeconds = 0.1f;
    /// Between the last read and the success.
    static constexpr float EndDelaySeconds = 0.5f;

    /// Dropped articles waiting to be read.
    std::deque<Ref<Item>> ItemQueue;

    void OnItemDroped(Ref<Item> item) { ItemQueue.push_back(std::move(item)); }

protected:
    void OnStartState() override;
    void OnPlayState() override { playAsync().Forget(); }
    void OnSuccessState() override;

private:
    Task<> startAsync();
    Task<> playAsync();
    Task<> scanAsync(Ref<Item> item);
    void onSuccessShown();
};

} // namespace Pellbrook::ConvenienceStore::Inner
