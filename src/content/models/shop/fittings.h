#pragma once

#include "content/models/shop/goods.h"

namespace Pellbrook::Content::Shop {

inline constexpr float ShelfDepth = 0.46f;
inline constexpr float LowestShelfHeight = 0.2f;
inline constexpr float ShelfSpacing = 0.44f;

/// Empty wall shelves; goods stand at `LowestShelfHeight` and then every `ShelfSpacing`.
Model Shelving(float width, int rows);

/// Wall shelves full of goods. Each seed gives another assortment.
Model StockedShelves(float width, int rows, int seed);

/// A lit two-door drinks cabinet, 1.7 x 2.2 x 0.66 m.
Model Fridge();

/// A wooden top on a panelled teal base, with the brand's stripe on the side that faces -Z.
Model Counter(Vec2 top, float height);

/// A chest of ice cream, 1.4 x 0.75 x 0.7 m.
Model Freezer();

/// Shopping baskets, one inside the other.
Model BasketStack(int count);

} // namespace Pellbrook::Content::Shop
