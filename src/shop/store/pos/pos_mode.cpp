/*
 * Runs a mode as a counter whose values choose what happens next. The base raises it in `Run` and
 * again when the play routine is done; nothing in the base takes it from 0 to 1, so that step
 * belongs to the mode.
 */
#include "shop/store/pos/pos_mode.h"

#include "engine/scene/every_update.h"
#include "shop/store/customer_actor.h"

namespace Pellbrook::ConvenienceStore::Pos {

PosModeBase::PosModeBase(PosView view, AdditionalFeatures features, Ref<MoneyDragTutorial> tutorial)
    : View(std::move(view)), Features(std::move(features)), Tutorial(tutorial) {
    ProgressDispozable = Progress.DelayFrame().Subscribe(this, [this](int value) { OnProgress(value); });
    UpdateDispozable = EveryUpdate(View.Root()).Subscribe(this, [this] { Step(); });
}

void PosModeBase::Run(Ref<CustomerActor> customer) {
    Customer = customer;
    Progress.Add(1);
}

void PosModeBase::Step() {
    if (PlayTask && PlayTask->IsDone()) {
        // Dropped before the counter moves, so that the next update does not find the same
        // finished task and advance again.
        PlayTask.reset();
        Progress.Add(1);
    }
}

void PosModeBase::OnProgress(int value) {
    switch (value) {
    case 0:
        OnStart();
        break;
    case 1:
        PlayTask = PlayRoutine();
        break;
    case 2:
        _isComplete = true;
        break;
    default:
        break;
    }
}

Task<> PosModeBase::CustomerPays(std::function<void()> payEvent) {
    // Completed by the callback that ends the gesture; `Run` must have set the customer before
    // this.
    const CompletionSource<> paid;
    Customer->Pay(std::move(payEvent), [paid] { paid.Complete(); });
    co_await paid.AsTask();
}

} // namespace Pellbrook::ConvenienceStore::Pos
