/*
 * Moves the old wheel out in two straight legs of equal time, one after the other, and calls back
 * after the second; an empty callback is allowed.
 */
#include "forecourt/changetire/take_off_tire.h"

#include "engine/tween/tween.h"

namespace Pellbrook::ChangeTire {

void TakeOffTire::ScreenOut(std::function<void()> callback) {
    Sequence(this)
        .Append(Tween::LocalMove(_model, _movePosition1, LegSeconds).Eased(Ease::Linear))
        .Append(Tween::LocalMove(_model, _movePosition2, LegSeconds).Eased(Ease::Linear))
        .Call([callback = std::move(callback)] {
            if (callback) {
                callback();
            }
        });
}

} // namespace Pellbrook::ChangeTire
