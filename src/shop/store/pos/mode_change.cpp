/*
 * Runs the step in which the player gives change. OnStart() hands the amount due to the display
 * and the counter and makes the pockets touchable; PlayRoutine() then repeats the hint each step
 * until the counter's total reaches that amount, and finishes with the customer's payment
 * animation.
 */
#include "shop/store/pos/mode_change.h"

#include "shop/store/convenience_store_data.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/money_drag_tutorial.h"
#include "shop/store/pos/change_conuter.h"
#include "shop/store/pos/pos_display.h"
#include "shop/store/pos/pos_pocket.h"

namespace Pellbrook::ConvenienceStore::Pos {

// A price of 17 paid with one 20 leaves 3 due; exact payment leaves 0, and the routine's loop is
// then skipped.
ModeChange::ModeChange(PosView view, AdditionalFeatures features, Ref<MoneyDragTutorial> tutorial,
                       const ConvenienceStoreData& data)
    : PosModeBase(std::move(view), std::move(features), tutorial), ChangeMoney(data.PayMoney().Sum() - data.Price()) {
    Tutorial->IsAutoClose = false;
}

std::optional<int> ModeChange::HintFor(int due) {
    // The first match wins, so the order must stay descending. For 37 due the hints run 20, 10, 5,
    // 1, 1, and the figure is the bill's place in the ascending order of face values.
    constexpr std::array<std::pair<int, int>, 5> LargestBillFirst{{{50, 4}, {20, 3}, {10, 2}, {5, 1}, {1, 0}}};
    for (const auto& [value, figure] : LargestBillFirst) {
        if (due >= value) {
            return figure;
        }
    }
    return std::nullopt;
}

void ModeChange::OnStart() {
    View.Display()->Init(ChangeMoney);
    View.Display()->SetChangeMode();
    View.ChangeConuter()->Amount = ChangeMoney;
    View.ChangeAreaOn();

    TouchPockets = std::make_unique<TouchDirector>(View.Cam()->MainCamera(), Features.MoneyCreater());
    std::vector<Ref<ITouchable>> pockets(View.Pockets().begin(), View.Pockets().end());
    TouchPockets->Add(pockets);
    Progress.Add(1);
}

bool ModeChange::IsChangeLaidOut() const {
    // Reached or passed: a payment short of the price leaves nothing to lay out, and must not keep the customer
    // waiting for ever.
    const Ref<ChangeConuter> counter = View.ChangeConuter();
    return counter->Adder >= counter->Amount;
}

void ModeChange::ShowHint() {
    if (const std::optional<int> figure = HintFor(View.Display()->Amount)) {
        Tutorial->Show(*figure);
    } else {
        Tutorial->Hide();
    }
}

Task<> ModeChange::PlayRoutine() {
    TouchPockets->CanTouch = true;
    PosPocket::VisibleFrames(View.Pockets(), false);
    while (!IsChangeLaidOut()) {
        ShowHint();
        if (TouchPockets->IsAnyControlled()) {
            // Show() ignores calls while a figure is open, so this hiding is also what lets the
            // next bill's figure appear after the player lets go.
            Tutorial->Hide();
        }
        co_await NextStep();
    }
    TouchPockets->CanTouch = false;
    Tutorial->Hide();
    co_await CustomerPays([this] {
        // Hides every child of the counter, so anything else parented there would vanish too.
        for (const ObjectRef& laid : View.ChangeConuter()->Self()->Children()) {
            laid->SetActive(false);
        }
    });
}

} // namespace Pellbrook::ConvenienceStore::Pos
