#pragma once

#include "content/palette.h"
#include "content/station/layout.h"

/// Where things stand inside the shop, in the room's own metres. The floor is at height 0.
///
///        -Z    fridge    stocked shelves    entrance
///                          customers
///     -X  shelves    ====== counter ======      windows  +X
///                           cashier
///        +Z      back counter, name, staff door
///
/// The cashier looks along -Z, and so has -X on the right.
namespace Pellbrook::Content::Shop {

using Engine::Color;
using Engine::Rect;
using Engine::Vec2;
using Engine::Vec3;

/// Where the room stands in the world: far from the station, and turned so that the cashier looks along the world's +Z.
inline const Layout::Spot Site{{1000, 0, 0}, 180};

/// The floor, as (x, z).
inline const Rect Floor{{-4.2f, -3.5f}, {4.2f, 3.5f}};
inline constexpr float CeilingHeight = 3.6f;

/// The counter's top, as (x, z).
inline const Rect CounterTop{{-2.9f, -0.74f}, {1.5f, 0.26f}};
inline constexpr float CounterHeight = 0.68f;

/// Customers at the counter stand on this z.
inline constexpr float CustomerLine = -1.1f;

// Fittings, by the middle of their footprint.

inline const Layout::Spot Entrance{{2.75f, 0, -3.5f}, 0};
inline const Layout::Spot MainShelves{{-0.35f, 0, -3.25f}, 0};
inline constexpr float MainShelvesWidth = 4;
inline const Layout::Spot FridgeSpot{{-3.25f, 0, -3.17f}, 0};
inline const Layout::Spot SideShelves{{-3.95f, 0, -1.2f}, 90};
inline const Layout::Spot BackCounter{{-0.4f, 0, 3.2f}, 180};
inline const Layout::Spot StaffDoor{{2.9f, 0, 3.5f}, 180};

} // namespace Pellbrook::Content::Shop
