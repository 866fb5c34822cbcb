/*
 * Switches the highlight frames of a row of pockets, and ties each pocket's model to its count.
 */
#include "shop/prepaid/dollar_pocket.h"

namespace Pellbrook::Prepaid {

void DollarPocket::ShowFrame(int index, std::span<const Ref<DollarPocket>> pockets) {
    pockets[static_cast<std::size_t>(index)]->_canvas->SetActive(true);
}

void DollarPocket::HideFrame(std::span<const Ref<DollarPocket>> pockets) {
    for (const Ref<DollarPocket>& pocket : pockets) {
        pocket->_canvas->SetActive(false);
    }
}

void DollarPocket::OnFirstFrame() {
    // Read once, so flights keep aiming at the spot where the model stood on the first frame.
    _worldPosition = _dollar->Position();
    Amount.Subscribe(this, [this](int amount) {
        _dollar->SetActive(amount > 0);
        OnChangeValue.Emit();
    });
}

} // namespace Pellbrook::Prepaid
