#pragma once

#include "shop/store/pos/cashier_money_data.h"
#include "shop/store/pos/money_kind.h"

#include "core/game.h"

namespace Pellbrook::ConvenienceStore::Pos {

class Money;

struct MoneyCreaterFields {
    /// One bill template for each bill kind, in the order of `MoneyKind`.
    std::array<ObjectTemplate, BillKindCount> _moneyPrefabs;
};

/// Makes bills, each a root of the scene, active and untouchable.
class MoneyCreater : public Authored<MoneyCreaterFields> {
public:
    /// The $1 bills first and the $50 bills last.
    std::vector<Ref<Money>> Create(const CashierMoneyData& moneyData) const;
    /// Empty for what is no bill.
    Ref<Money> Create(MoneyKind kind) const;
};

} // namespace Pellbrook::ConvenienceStore::Pos
