#pragma once

#include "core/game.h"

namespace Pellbrook::Content {

/// The articles that a customer may buy at the checkout, each with a barcode on its front.
std::vector<ObjectTemplate> StoreGoods();

} // namespace Pellbrook::Content
