#pragma once

#include "core/game.h"

namespace Pellbrook::CarWash {

struct CarWashRotatorFields {
    /// Degrees a second.
    Vec3 _rotateSpeed{};
};

/// Spins a wheel while the car rolls.
class CarWashRotator : public Authored<CarWashRotatorFields> {
public:
    void StopAll() { _isRunning = false; }
    bool IsRunning() const { return _isRunning; }

private:
    void OnUpdate() override {
        if (_isRunning) {
            Object()->SetLocalRotation(Object()->LocalRotation() * FromEuler(_rotateSpeed * Time::Delta()));
        }
    }

    bool _isRunning = true;
};

} // namespace Pellbrook::CarWash
