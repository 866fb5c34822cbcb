#pragma once

#include "shop/store/pos/cashier_money_data.h"
#include "shop/store/pos/money_kind.h"
#include "shop/store/pos/pos_mode.h"

namespace Pellbrook {
class ConvenienceStoreData;
}

namespace Pellbrook::ConvenienceStore::Pos {

class Money;

/// The customer hands over bills, and the player puts each one into the pocket of its kind.
class ModePay : public PosModeBase {
public:
    ModePay(PosView view, AdditionalFeatures features, Ref<MoneyDragTutorial> tutorial,
            const ConvenienceStoreData& data);

    int Price = 0;
    CashierMoneyData MoneyData;
    /// The bills still to be put away; the first lies on top.
    std::vector<Ref<Money>> MoneyList;

private:
    void OnStart() override;
    Task<> PlayRoutine() override;
    Task<> PutAway(Ref<Money> bill);
    void CountIn(MoneyKind kind);

    int _paid = 0;
};

} // namespace Pellbrook::ConvenienceStore::Pos
