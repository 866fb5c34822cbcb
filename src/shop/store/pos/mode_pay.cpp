/*
 * Runs the step in which the player sorts the customer's bills into the till. OnStart() creates
 * them hidden in a stack; PlayRoutine() reveals them, moves them to the pay area and passes the
 * front one to PutAway() until MoneyList is empty. PutAway() waits for the drag to succeed, and
 * CountIn() then updates the display.
 */
#include "shop/store/pos/mode_pay.h"

#include "engine/runtime/time.h"
#include "shop/store/convenience_store_data.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/money_drag_tutorial.h"
#include "shop/store/pos/money.h"
#include "shop/store/pos/money_creater.h"
#include "shop/store/pos/money_mover.h"
#include "shop/store/pos/pos_display.h"
#include "shop/store/pos/pos_pocket.h"
#include "shop/store/pos/target_seacher.h"

namespace Pellbrook::ConvenienceStore::Pos {
namespace {

const Vec3 LyingAngles{0, 90, 0};
/// The thickness of a bill in the customer's stack, in the stack's space.
constexpr float StackStep = 0.02f;
/// After the last bill, before the mode completes.
constexpr float SettleSeconds = 0.15f;

} // namespace

ModePay::ModePay(PosView view, AdditionalFeatures features, Ref<MoneyDragTutorial> tutorial,
                 const ConvenienceStoreData& data)
    : PosModeBase(std::move(view), std::move(features), tutorial), Price(data.Price()), MoneyData(data.PayMoney()) {}

void ModePay::OnStart() {
    View.Display()->Init(Price);
    View.ChangeAreaOff();
    for (const Ref<Money>& bill : Features.MoneyCreater()->Create(MoneyData)) {
        const ObjectRef object = bill->Object();
        object->SetParent(View.ChangePoint(), Keep::LocalPose);
        object->SetLocalPosition({});
        object->SetLocalEuler(LyingAngles);
        object->SetLocalScale(1);
        object->SetActive(false);
        MoneyList.push_back(bill);
    }
    const auto count = static_cast<int>(MoneyList.size());
    // A second pass, because the heights depend on the final count: three bills lie at 0.04, 0.02
    // and 0, which puts the first one, also the first to be put away, on top.
    for (int index = 0; index < count; ++index) {
        MoneyList[static_cast<std::size_t>(index)]->Object()->SetLocalPosition(
            {0, StackStep * static_cast<float>(count - 1 - index), 0});
    }
    Progress.Add(1);
}

Task<> ModePay::PlayRoutine() {
    co_await CustomerPays([this] {
        for (const Ref<Money>& bill : MoneyList) {
            bill->Object()->SetActive(true);
        }
    });
    co_await MoneyMover::MoveToPayArea(MoneyList, View.PayPoint());
    while (!MoneyList.empty()) {
        co_await PutAway(MoneyList.front());
    }
    for (float waited = 0; waited < SettleSeconds; waited += Time::Delta()) {
        co_await NextStep();
    }
}

// The bill must be the front of MoneyList, since the front is what gets erased. It is taken by
// value because that erasure would leave a reference into the list dangling.
Task<> ModePay::PutAway(Ref<Money> bill) {
    const MoneyKind kind = bill->Kind();
    PosPocket::VisibleFrames(View.Pockets(), false);
    if (IsBill(kind)) {
        // The kind's number serves as the index of both the pocket and the hint's figure, so bill
        // kinds, pockets and figures must share one order.
        View.Pockets()[static_cast<std::size_t>(kind)]->_frame->SetActive(true);
        Tutorial->Show(static_cast<int>(kind));
    }

    const Ref<MoneyMover> mover = bill->Mover();
    bill->MainCamera = View.Cam()->MainCamera();
    mover->ResetStartPosition();
    mover->SetCanTouch(true);
    bill->Searcher()->Target = TargetOf(kind);
    while (!bill->Searcher()->IsCollect) {
        co_await NextStep();
    }

    // From here the bill glides by itself, and the player must not grab it again.
    mover->SetCanTouch(false);
    const CompletionSource<> landed;
    // Without a target position the bill's own position is used, so it stays where it is.
    mover->MveToPocket(bill->Searcher()->TargetPos.value_or(bill->Object()->Position()),
                       [landed] { landed.Complete(); });
    co_await landed.AsTask();

    // Counted only after landing, so the display changes as the bill reaches its pocket.
    CountIn(kind);
    MoneyList.erase(MoneyList.begin());
    bill->Remove();
}

void ModePay::CountIn(MoneyKind kind) {
    _paid += FaceValue(kind).value_or(0);
    const Ref<PosDisplay> display = View.Display();
    // With a price of 17 and bills of 10, 5 and 5, the first two are subtracted; the third brings
    // the total to 20 and the display to 3 in change. Reaching the price exactly still subtracts.
    if (_paid <= Price) {
        display->SubtractMoney(kind);
        return;
    }
    // Once the price is passed the display shows the change, which is what has been paid beyond the price; a later
    // bill adds to it rather than being taken off it.
    display->Init(_paid - Price);
    display->SetChangeMode();
}

} // namespace Pellbrook::ConvenienceStore::Pos
