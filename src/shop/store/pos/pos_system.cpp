/*
 * Owns at most one mode at a time and passes the customer to it. `Init` must choose a mode before
 * `Play`, which raises an error without one; after `Stop`, `IsComplete` is false until another
 * mode has finished.
 */
#include "shop/store/pos/pos_system.h"

#include "shop/store/pos/mode_change.h"
#include "shop/store/pos/mode_pay.h"

namespace Pellbrook::ConvenienceStore::Pos {

void PosSystem::Init(PosMode mode, const ConvenienceStoreData& data, Ref<MoneyDragTutorial> tutorial) {
    switch (mode) {
    case PosMode::Change:
        _changeDirection->SetActive(true);
        _controller = std::make_unique<ModeChange>(_view, _features, tutorial, data);
        break;
    case PosMode::Pay:
        _changeDirection->SetActive(false);
        _controller = std::make_unique<ModePay>(_view, _features, tutorial, data);
        break;
    // `Card` ends here and leaves the present mode and the change direction as they were.
    default:
        break;
    }
}

void PosSystem::Play(Ref<CustomerActor> customer) {
    if (!_controller) {
        Raise("The till has no mode to play");
    }
    _controller->Run(customer);
}

void PosSystem::Stop() {
    _changeDirection->SetActive(false);
    _controller.reset();
}

} // namespace Pellbrook::ConvenienceStore::Pos
