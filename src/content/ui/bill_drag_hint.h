#pragma once

#include "content/ui/hints.h"
#include "shop/store/money_drag_tutorial.h"

namespace Pellbrook::Content {

/// One place for each bill, from $1 to $50.
using BillSpots = std::array<Spot, 5>;

/// The same place for every bill, such as a tray.
BillSpots ForEveryBill(const Spot& spot);

/// A caption and, for each bill, a hand that drags it from one place to another. It closes at the first touch.
Ref<ConvenienceStore::MoneyDragTutorial> BillDragHint(Builder root, const std::string& key, const BillSpots& from,
                                                      const BillSpots& to, float captionY = CaptionPlace::Top);

} // namespace Pellbrook::Content
