#pragma once

#include "content/levels/level_kit.h"
#include "content/models/shop/shop_layout.h"

// Where the shop's level puts things, in the room's own metres (see shop_layout.h): the cashier stands at +Z and looks
// along -Z, so that -X is on the right of the screen, and the customer faces the cashier from z -1.1.

namespace Pellbrook::Content::StorePlaces {

/// The checkout's frame on the counter, turned with the cashier: +X is screen right and +Z is away from the cashier.
inline const Layout::Spot Checkout{{-0.9f, Shop::CounterHeight, -0.3f}, 180};
/// Below this the scanner's box, in the checkout's frame.
inline const Vec3 ScannerRange{0, 0.24f, -0.12f};
/// The scanner's rest in its box: near the cashier, to the right.
inline const Vec3 ScannerRest{0.1f, 0, -0.08f};
/// Where the articles drop, where they are read, and the bag that they go into, in the checkout's frame.
inline const Vec3 DropPoint{0.2f, 0.24f, 0.26f};
inline const Vec3 ScanPoint{0, 0, 0.1f};
inline const Vec3 BagPlace{0.44f, 0, -0.18f};
inline const Vec3 BasketPlace{0.36f, 0, 0.32f};

/// The coffee corner, at the counter's right end as the cashier sees it.
inline const Layout::Spot CoffeeCorner{{-2.3f, Shop::CounterHeight, -0.2f}, 180};
/// The tablet, in front of the cashier by the coffee corner.
inline const Layout::Spot TabletSpot{{-1.45f, Shop::CounterHeight, 0.05f}, 180};
/// Where the cup is handed over, before the customer.
inline const Vec3 HandOver{-0.95f, Shop::CounterHeight, -0.6f};

/// The till, with the customer's bills held out near its x 0.3, and the card terminal, which stands where the tablet
/// stood: both are shown only for their own games.
inline const Layout::Spot TillSpot{{-0.05f, Shop::CounterHeight, -0.05f}, 0};
inline const Layout::Spot TerminalSpot{{-1.45f, Shop::CounterHeight, 0.0f}, 0};

// The seven views. Each looks along -Z, as the cashier does.
inline const View Counter{{-0.96f, 0.94f, -0.5f}, 33, 180, 1.75f, 46};
inline const View Register{{0.25f, 0.9f, -0.3f}, 34, 180, 1.6f, 46};
inline const View Customer{{0.2f, 1.25f, -1.1f}, 10, 180, 2.3f, 42};
inline const View Drink{{-2.3f, 0.95f, -0.32f}, 22, 180, 0.85f, 46};
inline const View DrinkMove{{-1.7f, 0.92f, -0.45f}, 26, 180, 1.5f, 46};
inline const View CardScanner{{0.55f, 0.82f, -0.2f}, 45, 180, 0.9f, 46};
inline const View DrinkCustomer{{-1.2f, 1.05f, -0.6f}, 20, 180, 1.9f, 46};

} // namespace Pellbrook::Content::StorePlaces
