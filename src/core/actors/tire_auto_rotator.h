#pragma once

#include "core/game.h"

namespace Pellbrook {

struct TireAutoRotatorFields {
    static constexpr float DefaultRadius = 0.4f;

    ObjectRef _tire;
    /// In the wheel's own units.
    float _radius = DefaultRadius;
};

/// Rolls a wheel by as far as it has moved over the ground. It rolls forward also in reverse.
class TireAutoRotatorForMotorcycle : public Authored<TireAutoRotatorFields> {
protected:
    /// Called with each movement, after the roll.
    virtual void steer(Vec3 /*travel*/) {}

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Vec3 _previousPosition;
};

/// Also steers the wheel into its direction of travel.
class TireAutoRotator : public TireAutoRotatorForMotorcycle {
private:
    void steer(Vec3 travel) override;
};

} // namespace Pellbrook
