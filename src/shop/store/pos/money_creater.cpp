/*
 * Makes new bills from the template of their kind, either one alone or a whole list from the
 * counts per kind.
 */
#include "shop/store/pos/money_creater.h"

#include "shop/store/pos/money.h"

namespace Pellbrook::ConvenienceStore::Pos {

std::vector<Ref<Money>> MoneyCreater::Create(const CashierMoneyData& moneyData) const {
    const std::pair<MoneyKind, int> counts[]{
        {MoneyKind::Dollar1, moneyData.Dollar1()},   {MoneyKind::Dollar5, moneyData.Dollar5()},
        {MoneyKind::Dollar10, moneyData.Dollar10()}, {MoneyKind::Dollar20, moneyData.Dollar20()},
        {MoneyKind::Dollar50, moneyData.Dollar50()},
    };
    std::vector<Ref<Money>> bills;
    // Two $1 bills and one $20 bill give the list $1, $1, $20; a count of zero or less adds
    // nothing.
    for (const auto& [kind, count] : counts) {
        for (int made = 0; made < count; ++made) {
            bills.push_back(Create(kind));
        }
    }
    return bills;
}

Ref<Money> MoneyCreater::Create(MoneyKind kind) const {
    // `None` is −1 and `CreditCard` is 5, both outside the five templates, where `at` would throw.
    if (!IsBill(kind)) {
        return {};
    }
    const ObjectRef bill = _moneyPrefabs.at(static_cast<std::size_t>(kind)).Instantiate();
    bill->SetActive(true);
    return bill->Get<Money>();
}

} // namespace Pellbrook::ConvenienceStore::Pos
