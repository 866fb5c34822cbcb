#pragma once

#include "content/ui/hints.h"
#include "shop/store/money_drag_tutorial.h"

namespace Pellbrook::Content {

/// One place for each bill, from $1 to $50.
using BillSpots = std::array<Spot, 5>;

/// The same place for every bill, such as a tray.
BillSpots ForEveryBill(const Spot& spot);

/// Where a hand takes hold of a bill in its pile, in screen pixels from the pile's middle: low on the bill, below its
/// figure, so that the hand never hides the sum it points to.
inline constexpr Vec2 BillGrip{0, -80};

/// A pile of bills as a hand takes hold of it.
inline Spot PileSpot(ObjectRef pile) {
    return Spot(pile, BillGrip);
}

/// A caption and, for each bill, a hand that drags it from one place to another. It closes at the first touch.
Ref<ConvenienceStore::MoneyDragTutorial> BillDragHint(Builder root, const std::string& key, const BillSpots& from,
                                                      const BillSpots& to, float captionY = CaptionPlace::Top);

} // namespace Pellbrook::Content
