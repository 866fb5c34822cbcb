#pragma once

#include "content/levels/level_kit.h"

namespace Pellbrook {
class Emotion;
}

namespace Pellbrook::ConvenienceStore {
class CVSCam;
class CustomerActor;
namespace Inner {
class DrinkGame;
class PreDrinkGame;
class ScanBarcodeGame;
} // namespace Inner
namespace Pos {
class PosDisplay;
}
} // namespace Pellbrook::ConvenienceStore

// The pieces of the shop's level template, each in a file of its own.

namespace Pellbrook::Content {

/// What every corner of the shop shares.
struct StoreSet {
    /// The room, in whose frame `StorePlaces` holds.
    Builder Room;
    Ref<ConvenienceStore::CVSCam> Cameras;
    Ref<ConvenienceStore::CustomerActor> Customer;
    Ref<Emotion> Emote;
    /// The till's display, on which the price shows.
    Ref<ConvenienceStore::Pos::PosDisplay> Display;
};

/// The checkout with its hand scanner, the customer's basket and the bag.
Ref<ConvenienceStore::Inner::ScanBarcodeGame> AddScanning(Builder root, const StoreSet& shop);

struct CoffeeGames {
    Ref<ConvenienceStore::Inner::PreDrinkGame> Order;
    Ref<ConvenienceStore::Inner::DrinkGame> Pour;
    /// The ticket with the cup size, which the card game hides.
    ObjectRef SizeBoard;
};

/// The coffee corner: the machine, its cup, the order tablet and the customer's speech.
CoffeeGames AddCoffeeCorner(Builder root, const StoreSet& shop);

} // namespace Pellbrook::Content
