/*
 * Stacks the bills that are dropped on the tray and reports the new total after each. The list of
 * kinds is what ToData counts, and the list of objects decides which bill is seen.
 */
#include "shop/change/change_money.h"

#include "engine/tween/tween.h"

namespace Pellbrook::Change {
namespace {

const Vec3 StackedAngles{0, 90, 0};
constexpr float LandingSeconds = 0.3f;

} // namespace

void ChangeMoney::Put(MoneyKind kind, ObjectRef bill, std::function<void()> onPutEnd) {
    putAsync(kind, bill, std::move(onPutEnd)).Forget();
}

Task<> ChangeMoney::putAsync(MoneyKind kind, ObjectRef bill, std::function<void()> onPutEnd) {
    if (Prepaid::IsBill(kind)) {
        bill->SetParent(_dollarsParent, Keep::WorldPose);
        bill->SetLocalEuler(StackedAngles);
        // Recorded before the landing, so the total already includes a bill that is still moving.
        _dollarRowKind.push_back(kind);
        _dollars.push_back(bill);
        co_await Tween::LocalMove(bill, {}, LandingSeconds).Eased(Ease::Linear);
        // Only the newest bill stays visible. Hiding the others waits for the landing, so the
        // stack does not vanish under a moving bill.
        for (const ObjectRef& placed : _dollars) {
            placed->SetActive(placed == _dollars.back());
        }
    }
    // Also reached for a piece that is no bill, so that its pocket is released.
    onPutEnd();
    OnChangeAmount.Emit(GetChangeAmount());
}

TotalMoneyData ChangeMoney::ToData() const {
    Prepaid::MoneySlots slots;
    for (const MoneyKind kind : Prepaid::BillKinds) {
        // Kinds that are absent keep a slot with count 0.
        slots.emplace_back(Prepaid::MoneyData{kind, static_cast<int>(std::ranges::count(_dollarRowKind, kind))});
    }
    return {slots};
}

} // namespace Pellbrook::Change
