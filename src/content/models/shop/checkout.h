#pragma once

#include "engine/mesh/model.h"

// The things on the shop's counter that the cashier works with. Each faces the cashier with -Z unless it says
// otherwise, and stands on y = 0.

namespace Pellbrook::Content::Shop {

using Engine::Model;
using Engine::Vec2;
using Engine::Vec3;

/// A hand scanner, held with its reading window at the origin looking down -Y and its grip rising behind it (+Z).
Model HandScanner();
/// Where the scanner rests when it is not held: a small cradle with its cable.
Model ScannerCradle();

/// A paper shopping bag, open at the top, 0.3 wide.
Model ShoppingBag();
/// A wire basket with a few articles in it.
Model ShopBasket();

/// A coffee machine, 0.5 wide and 0.62 tall, its spout at `CoffeeSpout` over a drip tray.
Model CoffeeMachine();
inline const Vec3 CoffeeSpout{0, 0.38f, -0.14f};
/// The middle of the machine's little screen, on its front.
inline const Vec3 CoffeeScreen{-0.1f, 0.54f, -0.206f};
inline constexpr float DripTrayHeight = 0.07f;

/// A paper cup without its coffee, open at the top: `CupHeight` tall.
Model PaperCup();
inline constexpr float CupHeight = 0.13f;
inline constexpr float CupTopRadius = 0.048f;
inline constexpr float CupBottomRadius = 0.034f;

/// The coffee in a full cup, as a disc at the brim, and as the body below it.
Model CoffeeSurface();
Model CoffeeBody();

/// A tablet on its stand, facing +Z, its screen of `TabletScreen` leaning back by `TabletTilt` from upright.
Model OrderTablet();
inline const Vec2 TabletScreen{0.34f, 0.24f};
inline constexpr float TabletTilt = 52;
inline const Vec3 TabletScreenCenter{0, 0.14f, 0.0f};

/// A bank card lying flat.
Model BankCard();

} // namespace Pellbrook::Content::Shop
