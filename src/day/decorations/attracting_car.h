#pragma once

#include "day/decorations/decoration_object.h"
#include "day/traffic/car_behavior.h"

namespace Pellbrook::Day {

struct AttractingCarFields {
    Ref<CarBehavior> _carBehavior;
    float _upgradePos = 0.3f; ///< Where on its path, in 0..1, the car is revealed when it has just been bought.
};

/// A passing car, which stands for one level of the attracting upgrade.
class AttractingCar : public Authored<AttractingCarFields>, public IDecorationObject {
public:
    /// Puts the car back at its start, unless this is its reveal.
    void Show() override;
    void PrepareUpgrade() override;
    void Hide() override { _carBehavior->Hide(); }
    Vec3 GetPosition() const override { return _carBehavior->Object()->Position(); }

private:
    bool _isPrepared = false;
};

} // namespace Pellbrook::Day
