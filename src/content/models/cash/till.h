#pragma once

#include "content/models/cash/bills.h"

namespace Pellbrook::Content::Cash {

inline const Vec3 DrawerSize{1.08f, 0.1f, 0.56f};
inline constexpr float PocketSpacing = 0.204f;

/// The middle of the top of a pocket's pile. Seen from +Z the $1 pocket is on the left.
Vec3 PocketPoint(int index);

/// An open cash drawer: five piles of bills under clips, a row of coins, and a red front towards +Z.
Model TillDrawer();
/// The same without its bills, and one pocket's pile, to be put at its `PocketPoint`.
Model EmptyDrawer();
Model PocketPile(int index);

/// A glowing outline round one pocket, to be put at its `PocketPoint`.
Model PocketFrame();

/// A red cash register, 0.4 m wide, with keys and a blank screen.
Model CashRegister();

/// The register's screen: its middle, its size, and the Euler angles of a canvas that lies on it.
inline const Vec3 RegisterScreenCenter{0, 0.245f, -0.052f};
inline const Vec2 RegisterScreenSize{0.34f, 0.21f};
inline const Vec3 RegisterScreenAngles{28, 180, 0};

/// A shallow teal tray, whose floor is at `TrayFloor`.
Model Tray(Vec2 size);
inline constexpr float TrayFloor = 0.008f;

} // namespace Pellbrook::Content::Cash
