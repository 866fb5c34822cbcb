/*
 * Rolls the car in two phases, each a loop that polls a flag once a frame. The trigger callback
 * sets those flags as the car meets the named markers, which is the only way the loops end, so the
 * course needs both markers.
 */
#include "forecourt/carwash/car_wash_car_controller.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "forecourt/carwash/car_wash_rotator.h"
#include "services/tuning/remote_config_manager.h"

namespace Pellbrook::CarWash {

Task<> CarWashCarController::MoveAsync(CancellationToken /*ct*/) {
    // Read once, so the pace holds for the whole run: the quick ratio turns 0.25 and 0.75 into
    // 0.425 and 1.275 units a second.
    const float ratio = RemoteConfigManager::LoadRemoteData().CarWashSpeedFlag == 1 ? QuickRatio : 1;
    while (!_spedUp) {
        step(MoveSpeed * ratio);
        co_await NextStep();
    }
    while (!_cleared) {
        step(FastMoveSpeed * ratio);
        co_await NextStep();
    }
    for (const Ref<CarWashRotator>& wheel : _wheels) {
        wheel->StopAll();
    }
}

void CarWashCarController::step(float speed) {
    const ObjectRef car = Object();
    car->SetPosition(car->Position() + car->Forward() * speed * Time::Delta());
}

Task<> CarWashCarController::OnWinAsync() {
    _winParticle->SetActive(true);
    co_await Delay(WinSeconds);
}

void CarWashCarController::OnOverlapBegin(Ref<Collider> other) {
    const std::string& name = other->Object()->Name;
    if (name == "WinCollider") {
        Tween::KillAll(Object());
        _cleared = true;
    } else if (name == "SpeedUpCollider") {
        Tween::KillAll(Object());
        _spedUp = true;
    }
}

} // namespace Pellbrook::CarWash
