#include "engine/physics/physics.h"
#include "forecourt/carwash/car_wash_brush_controller.h"
#include "forecourt/carwash/car_wash_car_controller.h"
#include "forecourt/carwash/car_wash_game_controller.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {
namespace {

using namespace CarWash;

/// A hand that follows the car's outline, a little behind it.
constexpr float FollowingSpeed = 900;
constexpr float LookingSeconds = 0.5f;

/// The top of the car under the brush, or the ground.
float surfaceUnder(Vec3 point) {
    float height = 0;
    const Ray down{point + Vec3(0, 10, 0), -Axis::Up};
    for (const RayHit& hit : Physics::RaycastAll(down, 20, LayerMask::Only(CarWashBrushController::HeightLayer))) {
        if (IsCarBody(hit.Object)) {
            height = std::max(height, hit.Point.y);
        }
    }
    return height;
}

/// Presses on the brush and keeps it down on the car, which pushes it up by itself, until the car is through.
Task<> keepBrushOnCar(Ref<CarWashGameController> level) {
    const Ref<CarWashCarController> car = level->Car();
    if (!car || car->IsSpedUp()) {
        co_return;
    }
    co_await Delay(LookingSeconds);
    const ObjectRef brush = level->_brushController->Object();
    co_await Finger::Press(ScreenPointOf(brush->Position()));
    while (!car->IsSpedUp()) {
        const Vec3 at = brush->Position();
        const Vec2 onCar = ScreenPointOf(Vec3(at.x, surfaceUnder(at), at.z));
        const Vec2 now = ScreenPointOf(at);
        co_await Finger::StepTowards(Finger::Position() + (onCar - now), FollowingSpeed);
    }
    co_await Finger::Release();
}

} // namespace

void AddCarWashPlayer(PlayerTable& table) {
    table.Add(keepBrushOnCar);
}

} // namespace Pellbrook::Playtest
