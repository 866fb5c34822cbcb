#include "engine/physics/collider.h"
#include "engine/runtime/screen.h"
#include "forecourt/park/park_car.h"
#include "forecourt/park/park_game_controller.h"
#include "playtest/finger.h"
#include "playtest/players/park_routes.h"
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {
namespace {

using Park::ParkCar;
using Park::ParkGameController;

constexpr float LookingSeconds = 0.5f;
constexpr float DrawingSpeed = 1500;
/// How far a car's body reaches from its middle, with room for its turns.
constexpr float CarReach = 2.1f;
/// Routes keep this far inside the drawing ground.
constexpr float GroundMargin = 3;
/// Routes keep this far inside the screen's edges, in pixels.
constexpr float ScreenMargin = 80;

Vec2 flat(Vec3 point) {
    return {point.x, point.z};
}

Rect flat(const Bounds& bounds, float widening) {
    return {flat(bounds.Min) - widening, flat(bounds.Max) + widening};
}

/// What the player sees of the lot: the ground, and whatever stands on it that is not a car or a pick-up.
ParkRoutes::Lot lotOf(const Ref<ParkGameController>& level) {
    ParkRoutes::Lot lot{.IsOnScreen =
                            [](Vec2 ground) {
                                const Vec2 point = ScreenPointOf(Vec3(ground.x, 0, ground.y));
                                const Vec2 size = Screen::Size();
                                return glm::all(glm::greaterThan(point, Vec2(ScreenMargin))) &&
                                       glm::all(glm::lessThan(point, size - ScreenMargin));
                            },
                        .Speed = ParkGameController::DriveSpeed};
    for (const Ref<Collider>& collider : level->Object()->GetAllInChildren<Collider>()) {
        const bool isOfCar = std::ranges::any_of(
            level->Cars(), [&](const Ref<ParkCar>& car) { return collider->Object()->IsWithin(car->Object()); });
        if (!collider->IsLive() || collider->IsTrigger() || isOfCar) {
            continue;
        }
        if (collider->Object()->Layer == ParkGameController::GroundLayer) {
            lot.Ground = flat(collider->WorldBounds(), -GroundMargin);
        } else {
            lot.Obstacles.push_back(flat(collider->WorldBounds(), CarReach));
        }
    }
    return lot;
}

/// Every car has come to rest: parked, stopped short, or back from a crash.
bool isSettled(const Ref<ParkGameController>& level) {
    return !level->IsDriving() || std::ranges::all_of(level->Cars(), [](const Ref<ParkCar>& car) {
        return car->Parking || (!car->IsCrashed() && !car->IsRouteFinished());
    });
}

Task<> drawRoute(ParkRoutes::Route route) {
    const auto screenPoint = [](Vec2 ground) { return ScreenPointOf(Vec3(ground.x, 0, ground.y)); };
    co_await Finger::Press(screenPoint(route.front()));
    for (std::size_t i = 1; i < route.size(); ++i) {
        co_await Finger::MoveTo(screenPoint(route[i]), DrawingSpeed);
    }
    co_await Finger::Release();
}

Task<> parkCars(Ref<ParkGameController> level) {
    if (!level->IsPlaying() || level->HasEnded() || !isSettled(level)) {
        co_return;
    }
    co_await Delay(LookingSeconds);
    std::vector<ParkRoutes::Car> cars;
    for (const Ref<ParkCar>& car : level->Cars()) {
        cars.push_back({flat(car->StartPos()), flat(car->ParkPos())});
    }
    std::vector<ParkRoutes::Route> routes = ParkRoutes::Plan(lotOf(level), cars);
    if (routes.empty()) {
        Log::Warning("No routes found for the parking stage {}", level->StageID());
        co_return;
    }
    for (ParkRoutes::Route& route : routes) {
        co_await drawRoute(std::move(route));
    }
}

} // namespace

void AddParkPlayer(PlayerTable& table) {
    table.Add(parkCars);
}

} // namespace Pellbrook::Playtest
