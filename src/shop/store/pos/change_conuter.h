#pragma once

#include "shop/store/pos/money_kind.h"

#include "core/game.h"

namespace Pellbrook::ConvenienceStore::Pos {

/// The counter on which the change is laid out, one bill a little above and beyond the last.
class ChangeConuter : public Component {
public:
    /// The change due, in dollars.
    int Amount = 0;
    /// The dollars laid on it so far.
    int Adder = 0;
    int PutCount = 0;

    ObjectRef Self() const { return Object(); }

    /// A bill that would take it past the change due is refused.
    bool CanPutMoney(MoneyKind kind) const;
    void PutMoney(MoneyKind kind);
    /// Where the next bill lies, in the counter's own space.
    Vec3 GetPutPosition() const { return PlaceOf(PutCount); }
    /// Where the bill laid after `count` others lies, in the counter's own space.
    Vec3 PlaceOf(int count) const;
};

} // namespace Pellbrook::ConvenienceStore::Pos
