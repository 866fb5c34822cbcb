/*
 * Puts a model of the payment in the hand, and moves the hand to its goal.
 */
#include "shop/prepaid/hand_money.h"

#include "engine/tween/tween.h"

namespace Pellbrook::Prepaid {

void HandMoney::SetMoney(const TotalMoneyData& bundle) {
    const std::vector<MoneyData> slots = FilledSlots(bundle.Dollers);
    if (!slots.empty()) {
        // The templates start at `Cent1`, not `Credit`, so `Dollar1`, kind 6, takes index 5.
        Dollar = _prefabs.at(static_cast<std::size_t>(slots.back().Kind) - 1).Instantiate(_dollarParent);
    }
}

Task<> HandMoney::MoveToMoneyPoint() {
    OnSetOff.Emit();
    co_await Tween::LocalMove(Object(), _moveTo->LocalPosition(), HandOverSeconds).Eased(Ease::Linear);
}

} // namespace Pellbrook::Prepaid
