/*
 * Compares the displayed amount with the previous update's and sets off the register's effect on a
 * difference; the first update only records.
 */
#include "content/levels/store_till/till_ring_up.h"

#include "content/levels/cash/till_stand.h"
#include "shop/store/pos/pos_display.h"

namespace Pellbrook::Content::StoreTill {

void TillRingUp::OnUpdate() {
    const int amount = _display->Amount;
    if (_lastAmount && *_lastAmount != amount) {
        RingUp(_twinkle, _register, _register->Position());
    }
    _lastAmount = amount;
}

} // namespace Pellbrook::Content::StoreTill
