#pragma once

#include "shop/change/change_pocket.h"

namespace Pellbrook::Change {

struct ChangeMoneyFields {
    /// Where the bills are stacked.
    ObjectRef _dollarsParent;
};

/// The tray on which the change is laid.
class ChangeMoney : public Authored<ChangeMoneyFields> {
public:
    /// The total on the tray, whenever a piece has landed.
    Subject<Cents> OnChangeAmount;

    /// Takes a dragged bill, and calls back when it has landed. What is no bill is not stacked, and does not count.
    void Put(MoneyKind kind, ObjectRef bill, std::function<void()> onPutEnd);

    Cents GetChangeAmount() const { return Prepaid::MoneyAmountCalculator::AllSum(ToData()); }
    /// One slot for each bill, from $1 to $50.
    TotalMoneyData ToData() const;

private:
    Task<> putAsync(MoneyKind kind, ObjectRef bill, std::function<void()> onPutEnd);

    std::vector<MoneyKind> _dollarRowKind;
    std::vector<ObjectRef> _dollars;
};

} // namespace Pellbrook::Change
