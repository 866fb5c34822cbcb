#pragma once

#include "core/game.h"

namespace Pellbrook::CarWash {

struct CarWashCameraControllerFields {
    /// The closing pose.
    ObjectRef _winTransform;
};

/// Carries the camera to its closing view once the car is out.
class CarWashCameraController : public Authored<CarWashCameraControllerFields> {
public:
    Task<> MoveToWinAsync(float time);
};

} // namespace Pellbrook::CarWash
