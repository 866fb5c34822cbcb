#pragma once

#include "core/game.h"
#include "engine/reactive/subject.h"
#include "forecourt/gasdelivery/gear_kind.h"

namespace Pellbrook::GasDelivery {

class GearShift;
class Steering;

struct DriveControllerFields {
    Ref<Steering> _steering;
    Ref<GearShift> _gearShift;
};

/// Joins the steering wheel and the lever into one input, raised every frame.
class DriveController : public Authored<DriveControllerFields> {
public:
    /// What the controls ask of the tanker in one frame.
    struct AccelInfo {
        bool accel = false;
        float angle = 0; ///< The steering wheel's, in degrees.
        GearKind gear = GearKind::Drive;
    };

    static constexpr float TransmissionTime = 0.1f;

    Subject<AccelInfo> OnDriving;
    float TransmissionTimer = 0;

    const AccelInfo& Info() const { return _info; }

    /// Back to Drive, with the wheel let go.
    void ResetGear();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void OnControl(bool accel, float angle);
    void OnOnChangeGear(GearKind gear) { _info.gear = gear; }

    AccelInfo _info;
};

} // namespace Pellbrook::GasDelivery
