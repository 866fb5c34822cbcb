/*
 * Merges the two controls into one record. A gear change is only stored; it goes out with the next
 * steering event, which is what raises OnDriving.
 */
#include "forecourt/gasdelivery/drive_controller.h"

#include "engine/runtime/time.h"
#include "forecourt/gasdelivery/gear_shift.h"
#include "forecourt/gasdelivery/steering.h"

namespace Pellbrook::GasDelivery {

void DriveController::OnCreate() {
    _steering->OnControl.Subscribe(
        this, [this](std::pair<bool, float> control) { OnControl(control.first, control.second); });
    _gearShift->OnChangeGear.Subscribe(this, [this](GearKind gear) { OnOnChangeGear(gear); });
}

void DriveController::OnUpdate() {
    TransmissionTimer += Time::Delta();
    if (TransmissionTimer > TransmissionTime) {
        TransmissionTimer = 0;
    }
}

void DriveController::OnControl(bool accel, float angle) {
    _info.accel = accel;
    _info.angle = angle;
    OnDriving.Emit(_info);
}

// SetGearDefault also emits, so Drive comes back through OnOnChangeGear; OnDriving is not raised
// here.
void DriveController::ResetGear() {
    _info = {};
    _gearShift->SetGearDefault();
}

} // namespace Pellbrook::GasDelivery
