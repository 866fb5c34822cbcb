/*
 * Shows one bag at a time, the one whose index equals the state, and steps forward until
 * `State::Full`.
 */
#include "shop/robbery/bag_group.h"

namespace Pellbrook::Robbery {

void BagGroup::Show() {
    Object()->SetActive(true);
}

void BagGroup::Hide() {
    Object()->SetActive(false);
}

bool BagGroup::MoveNext() {
    if (CurrentState() >= State::Full) {
        return false;
    }
    SetState(static_cast<State>(_state + 1));
    return true;
}

void BagGroup::SetState(State state) {
    _state = static_cast<int>(state);
    for (std::size_t index = 0; index < _bags.size(); ++index) {
        if (_bags[index]) {
            // `std::cmp_equal` compares signed with unsigned by value, so a negative state would
            // match no bag.
            _bags[index]->SetActive(std::cmp_equal(index, _state));
        }
    }
}

} // namespace Pellbrook::Robbery
