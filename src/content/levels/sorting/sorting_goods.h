#pragma once

#include "core/game.h"

namespace Pellbrook::Content::Sorting {

/// Puts the item templates of the shelf boards into the catalogue, under "Sorting/" and the article's name.
void RegisterGoods();

} // namespace Pellbrook::Content::Sorting
