/*
 * Keeps the gear, the knob's place and the listeners in step: both ways of changing gear move the
 * knob before they emit.
 */
#include "forecourt/gasdelivery/gear_shift.h"

#include "engine/ui/rect_transform.h"

namespace Pellbrook::GasDelivery {

void GearShift::OnPointerDown(const PointerEvent& /*event*/) {
    Gear = Gear == GearKind::Drive ? GearKind::Back : GearKind::Drive;
    placeLever();
    OnChangeGear.Emit(Gear);
}

void GearShift::SetGearDefault() {
    Gear = GearKind::Drive;
    placeLever();
    // Emitted even when Drive was already set.
    OnChangeGear.Emit(Gear);
}

void GearShift::placeLever() const {
    _lever->SetAnchoredPosition({0, Gear == GearKind::Drive ? ShiftDriveY : ShiftBackY});
}

} // namespace Pellbrook::GasDelivery
