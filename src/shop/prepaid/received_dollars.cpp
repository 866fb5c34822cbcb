/*
 * Turns the received slots into a stack of bills, and leads the player through it. `Idx` marks the
 * bill in turn, and only that one can be picked up. A drag notes a matching pocket in `Pocket`;
 * the release then either flies the bill there and moves on to the next, or glides it back.
 */
#include "shop/prepaid/received_dollars.h"

#include "shop/prepaid/bill_motion.h"
#include "shop/prepaid/dollar_pocket.h"
#include "shop/prepaid/move_money.h"
#include "shop/store/money_drag_tutorial.h"

namespace Pellbrook::Prepaid {
namespace {

constexpr float WayBackSeconds = 0.5f;

} // namespace

void ReceivedDollars::Init(const MoneySlots& slots) {
    std::vector<MoneyData> largestFirst = FilledSlots(slots);
    // The enum rises with face value, so sorting by kind is enough: two $1 and one $5 become 5, 1,
    // 1.
    std::ranges::sort(largestFirst, std::greater(), &MoneyData::Kind);
    for (const MoneyData& slot : largestFirst) {
        for (int piece = 0; piece < slot.Amount; ++piece) {
            addBill(slot.Kind);
        }
    }
    Idx = 0;
}

void ReceivedDollars::addBill(MoneyKind kind) {
    const ObjectRef object = _prefabs.at(static_cast<std::size_t>(BillIndex(kind))).Instantiate(Object());
    const Ref<MoveMoney> bill = object->Add<MoveMoney>();
    bill->MoveCamera = _camera;
    bill->Kind = kind;
    bill->OnMoveStart.Subscribe(this, [this] { MoveStart(); });
    bill->OnMoveEnd.Subscribe(this, [this] { MoveEnd(); });
    bill->OnHitPocket.Subscribe(this, [this](Ref<IMoneyPocket> pocket) { HitPocket(pocket); });
    // The array is still empty for the first bill alone, so the others start hidden and locked.
    bill->SetCanMove(MoveMoneyArray.empty());
    MoveMoneyArray.push_back(bill);
}

void ReceivedDollars::SetPlayMode() {
    for (const Ref<MoveMoney>& bill : MoveMoneyArray) {
        bill->CanPlaying = true;
    }
}

void ReceivedDollars::ShowTutorial() {
    const int index = BillIndex(Current()->Kind);
    DollarPocket::HideFrame(_pockets);
    DollarPocket::ShowFrame(index, _pockets);
    _tutorial->Show(index);
}

void ReceivedDollars::HideTutorial() {
    DollarPocket::HideFrame(_pockets);
    _tutorial->Hide();
}

void ReceivedDollars::MoveStart() {
    // A bill caught on its way back would otherwise be pulled from the finger, and the end of the
    // glide would hide the next bill.
    _wayBack.Kill();
    _tutorial->Hide();
    showNext(true);
}

void ReceivedDollars::MoveEnd() {
    if (Pocket) {
        // Emptying `Pocket` here keeps the next bill from being put away by this one's hit.
        putAwayAsync(std::exchange(Pocket, {})).Forget();
        return;
    }
    _wayBack = Tween::LocalMove(Current()->Object(), {}, WayBackSeconds).Eased(Ease::Linear);
    // The next bill shows only while this one is away from the stack.
    _wayBack.OnComplete(this, [this] { showNext(false); });
}

Task<> ReceivedDollars::putAwayAsync(Ref<IMoneyPocket> pocket) {
    const Ref<MoveMoney> bill = Current();
    // Blocks a new drag while the bill is flying.
    bill->CanPlaying = false;
    co_await FlyToPocket(bill->Object(), pocket->WorldPosition());
    pocket->Add();
    bill->SetCanMove(false);
    // After the last bill `Idx` stays put, so `Current` still returns a bill.
    if (const Ref<MoveMoney> next = billAt(Idx + 1)) {
        ++Idx;
        next->SetCanMove(true);
        ShowTutorial();
    }
}

Ref<MoveMoney> ReceivedDollars::billAt(std::size_t index) const {
    return index < MoveMoneyArray.size() ? MoveMoneyArray[index] : nullptr;
}

void ReceivedDollars::showNext(bool isShown) {
    if (const Ref<MoveMoney> next = billAt(Idx + 1)) {
        next->Object()->SetActive(isShown);
    }
}

} // namespace Pellbrook::Prepaid
