#pragma once

#include "core/game.h"
#include "engine/reactive/subject.h"
#include "engine/ui/pointer_handler.h"
#include "forecourt/gasdelivery/gear_kind.h"

namespace Engine {
class RectTransform;
}

namespace Pellbrook::GasDelivery {

struct GearShiftFields {
    Ref<RectTransform> _lever; ///< The knob.
};

/// The Drive/Back lever. A touch anywhere on it throws it to the other gear.
class GearShift : public Authored<GearShiftFields>, public PointerHandler {
public:
    static constexpr float ShiftDriveY = 110;
    static constexpr float ShiftBackY = -70;

    Subject<GearKind> OnChangeGear;
    GearKind Gear = GearKind::Drive;

    void SetGearDefault();

    void OnPointerDown(const PointerEvent& event) override;

private:
    void placeLever() const;
};

} // namespace Pellbrook::GasDelivery
