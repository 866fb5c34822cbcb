/*
 * Plays the new wheel's two animations, the way in and the finish, as sequences that a caller may
 * await or let run.
 */
#include "forecourt/changetire/put_on_tire.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"

namespace Pellbrook::ChangeTire {

Task<> PutOnTire::ScreenIn() {
    co_await Sequence(this)
        .Append(Tween::LocalMove(_model, _movePosition1, LegSeconds).Eased(Ease::Linear))
        .Append(Tween::LocalMove(_model, _movePosition2, LegSeconds).Eased(Ease::Linear))
        .AsTask();
}

Task<> PutOnTire::RepairCompleted() {
    // Taken before the wobble, since both swings are measured from this pose and the wheel settles
    // back to it.
    const Vec3 e = _model->LocalEuler();
    // From a y of 90 the wheel swings to 80, then 100, and back to 90. The spin goes the full way
    // because 450 degrees is the same pose as 90.
    co_await Sequence(this)
        .Append(Tween::LocalEuler(_model, {e.x, e.y - WobbleDegrees, e.z}, WobbleSeconds).Eased(Ease::Linear))
        .Append(Tween::LocalEuler(_model, {e.x, e.y + WobbleDegrees, e.z}, WobbleSeconds).Eased(Ease::Linear))
        .Append(Tween::LocalEuler(_model, e, SettleSeconds).Eased(Ease::Linear))
        .Append(Tween::LocalEuler(_model, {SpinTo, e.y, e.z}, SpinSeconds, Turn::FullWay).Eased(Ease::Linear))
        .AsTask();
    _completeEffect->Object()->SetActive(true);
    _completeEffect->Play();
}

} // namespace Pellbrook::ChangeTire
