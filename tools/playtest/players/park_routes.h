#pragma once

#include "core/game.h"

namespace Pellbrook::Playtest::ParkRoutes {

/// One car's task, on the ground as (x, z).
struct Car {
    Vec2 Start;
    Vec2 Spot;
};

struct Lot {
    /// Where routes may go.
    Rect Ground;
    /// Where a finger can reach.
    std::function<bool(Vec2)> IsOnScreen = [](Vec2) { return true; };
    /// What no car may touch, already widened by a car's reach.
    std::vector<Rect> Obstacles;
    float Speed = 12;
    /// Closer than this, two cars touch.
    float CarSpacing = 4.4f;
};

using Route = std::vector<Vec2>;

/// A route for every car, in their order, such that no car meets an obstacle or another car while all drive together;
/// empty when none is found.
std::vector<Route> Plan(const Lot& lot, const std::vector<Car>& cars);

/// Where a car is `seconds` after the start, at `speed`; it waits at the end.
Vec2 PlaceAt(const Route& route, float seconds, float speed);

} // namespace Pellbrook::Playtest::ParkRoutes
