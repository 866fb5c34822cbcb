/*
 * Joins the ray caster to the mover: a drag that finds a nut while the mover has no target locks
 * touch and starts the work chosen by the mode.
 */
#include "forecourt/changetire/tool.h"

#include "forecourt/changetire/nut.h"

namespace Pellbrook::ChangeTire {

void Tool::OnCreate() {
    _toolMover->OnDragging.Subscribe(this, [this](Unit) { OnDragging(); });
    _toolMover->OnDragEnd.Subscribe(this, [](Unit) {});
}

void Tool::TurnOn() {
    _toolMover->SetStartPosition();
    _toolMover->CanTouch = true;
}

void Tool::OnDragging() {
    const Ref<Nut> nut = _rayCaster->RayCast();
    if (!nut || _toolMover->Target) {
        return;
    }
    nut->ShowTarget();
    _toolMover->CanTouch = false;
    if (_mode == Mode::TakeOff) {
        _toolMover->TakeOffNut(nut, [this] { OnNutActionEnd(); });
    } else {
        _toolMover->PutOnNut(nut, [this] { OnNutActionEnd(); });
    }
}

void Tool::OnNutActionEnd() {
    HitNut = {};
    // Touch returns before the event, so that a listener can take it away again after the last
    // nut.
    _toolMover->CanTouch = true;
    OnNutProcessed.Emit();
}

} // namespace Pellbrook::ChangeTire
