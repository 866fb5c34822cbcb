#pragma once

#include "content/models/shop/goods.h"

// The shell of the shop, laid out as in shop_layout.h.

namespace Pellbrook::Content::Shop {

Model TiledFloor();

/// The ceiling with its lamps, and the four walls with their doors, windows and signs. All are seen from inside only,
/// so a camera may stand beyond them; the windows show a painted street.
Model WallsAndCeiling();

} // namespace Pellbrook::Content::Shop
