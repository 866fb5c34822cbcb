#pragma once

#include "core/game.h"
#include "engine/reactive/subject.h"
#include "forecourt/gasdelivery/gear_kind.h"

namespace Pellbrook::GasDelivery {

class GearShift;
class Steering;

/// What the controls ask of the tanker in one frame.
struct DriveInput {
    bool accel = false;
    float angle = 0; ///< The steering wheel's, in degrees.
    GearKind gear = GearKind::Drive;
};

struct DriveControllerFields {
    Ref<Steering> _steering;
    Ref<GearShift> _gearShift;
};

/// Joins the steering wheel and the lever into one input, raised every frame.
class DriveController : public Authored<DriveControllerFields> {
public:
    static constexpr float TransmissionTime = 0.1f;

    Subject<DriveInput> OnDriving;
    float TransmissionTimer = 0;

    const DriveInput& Info() const { return _info; }

    /// Back to Drive, with the wheel let go.
    void ResetGear();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnControl(bool accel, float angle);
    void OnOnChangeGear(GearKind gear) { _info.gear = gear; }

    DriveInput _info;
};

} // namespace Pellbrook::GasDelivery
