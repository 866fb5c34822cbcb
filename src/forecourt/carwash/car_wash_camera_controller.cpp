/*
 * Moves and turns the camera together, awaiting only the turn, since both tweens last equally
 * long.
 */
#include "forecourt/carwash/car_wash_camera_controller.h"

#include "engine/tween/tween.h"

namespace Pellbrook::CarWash {

Task<> CarWashCameraController::MoveToWinAsync(float time) {
    const ObjectRef self = Object();
    Tween::Move(self, _winTransform->Position(), time);
    co_await Tween::Euler(self, _winTransform->Euler(), time).AsTask();
}

} // namespace Pellbrook::CarWash
