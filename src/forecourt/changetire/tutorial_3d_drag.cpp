/*
 * Counts the lock time on the unscaled clock, so slowed game time does not prolong it, and
 * remembers a touch made during the lock, which then closes the hint as it ends.
 */
#include "forecourt/changetire/tutorial_3d_drag.h"

#include "engine/input/pointer.h"

namespace Pellbrook::ChangeTire {

void Tutorial3DDrag::Show() {
    _figure->SetActive(true);
    _lockTimer = 0;
    _canClose = false;
    Object()->SetActive(true);
}

void Tutorial3DDrag::OnUpdate() {
    if (Pointer::WentDown() || Pointer::IsHeld()) {
        _canClose = true;
    }
    _lockTimer += Time::UnscaledDelta();
    if (_lockTimer >= _lockTime && _canClose) {
        if (_onCloseCallback) {
            _onCloseCallback();
        }
        Hide();
    }
}

} // namespace Pellbrook::ChangeTire
