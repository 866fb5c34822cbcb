/*
 * Plans routes for cars that all start together. For each car it lists the straight way and the
 * ways over one or two grid points, drops the blocked ones and sorts the rest by length. Plan then
 * hands out routes car by car, each the shortest that stays clear of those already given, and
 * tries another order of cars when one is left without. The check between cars steps through time
 * with PlaceAt, so a plan holds only for the lot's Speed.
 */
#include "playtest/players/park_routes.h"

namespace Pellbrook::Playtest::ParkRoutes {
namespace {

constexpr float GridStep = 2;
constexpr float CoarseGridStep = 4;
constexpr float TimeStep = 0.05f;
/// The park effect runs this long after a car has arrived; it must not be hit meanwhile or after.
constexpr float WaitAfterArrival = 2;

float lengthOf(const Route& route) {
    float length = 0;
    for (std::size_t i = 1; i < route.size(); ++i) {
        length += glm::distance(route[i - 1], route[i]);
    }
    return length;
}

// Narrows the stretch of the segment that is inside the box, from 0 at `a` to 1 at `b`. From (0,
// 0) to (10, 0) with a box from (4, -1) to (6, 1), x leaves 0.4 to 0.6 and y takes nothing away,
// so it hits. Touching an edge counts as a hit.
bool segmentHits(Vec2 a, Vec2 b, const Rect& box) {
    // Clips the segment against the box, one axis after the other.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float from = a[axis];
        const float way = b[axis] - from;
        // Along this axis the segment stands still: it is within the box's range for its whole
        // length or not at all, and dividing by `way` would be useless.
        if (std::abs(way) < 1e-6f) {
            if (from < box.Min[axis] || from > box.Max[axis]) {
                return false;
            }
            continue;
        }
        float t0 = (box.Min[axis] - from) / way;
        float t1 = (box.Max[axis] - from) / way;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

bool isClear(const Lot& lot, const Route& route) {
    for (std::size_t i = 1; i < route.size(); ++i) {
        for (const Rect& box : lot.Obstacles) {
            if (segmentHits(route[i - 1], route[i], box)) {
                return false;
            }
        }
    }
    return std::ranges::all_of(route, [&](Vec2 point) {
        return point.x >= lot.Ground.Min.x && point.x <= lot.Ground.Max.x && point.y >= lot.Ground.Min.y &&
               point.y <= lot.Ground.Max.y && lot.IsOnScreen(point);
    });
}

bool meets(const Lot& lot, const Route& route, const Route& other) {
    // The longer route sets the end: lengths 24 and 12 at speed 12 give 2 + 2 = 4 seconds. The car
    // that arrives first stands at its spot meanwhile, so one that drives past too close is still
    // noticed.
    const float end = (std::max(lengthOf(route), lengthOf(other)) / lot.Speed) + WaitAfterArrival;
    for (float t = 0; t <= end; t += TimeStep) {
        if (glm::distance(PlaceAt(route, t, lot.Speed), PlaceAt(other, t, lot.Speed)) < lot.CarSpacing) {
            return true;
        }
    }
    return false;
}

std::vector<Vec2> grid(const Rect& area, float step) {
    std::vector<Vec2> points;
    // Points lie in the middle of their cells: a side from 0 to 10 with step 4 gives 2 and 6.
    for (float x = area.Min.x + step / 2; x < area.Max.x; x += step) {
        for (float z = area.Min.y + step / 2; z < area.Max.y; z += step) {
            points.push_back({x, z});
        }
    }
    return points;
}

/// Every route worth trying for a car, shortest first.
std::vector<Route> candidates(const Lot& lot, const Car& car) {
    std::vector<Route> routes{{car.Start, car.Spot}};
    for (const Vec2& via : grid(lot.Ground, GridStep)) {
        routes.push_back({car.Start, via, car.Spot});
    }
    // Pairs grow with the square of the number of points, 100 points making 10,000 routes, hence
    // the wider step here.
    const std::vector<Vec2> coarse = grid(lot.Ground, CoarseGridStep);
    for (const Vec2& first : coarse) {
        for (const Vec2& second : coarse) {
            routes.push_back({car.Start, first, second, car.Spot});
        }
    }
    std::erase_if(routes, [&](const Route& route) { return !isClear(lot, route); });
    // By length, and in the order above where equal, so that a plan is the same each time.
    std::vector<std::pair<float, std::size_t>> order;
    for (std::size_t i = 0; i < routes.size(); ++i) {
        order.emplace_back(lengthOf(routes[i]), i);
    }
    std::ranges::sort(order);
    std::vector<Route> sorted;
    sorted.reserve(routes.size());
    for (const auto& [length, index] : order) {
        sorted.push_back(std::move(routes[index]));
    }
    return sorted;
}

std::optional<std::vector<Route>> planInOrder(const Lot& lot, const std::vector<std::vector<Route>>& options,
                                              const std::vector<std::size_t>& order) {
    // Indexed by car, not by turn, so the result matches the order of Plan's cars whichever order
    // is tried. Routes of later cars are still empty, and PlaceAt needs at least one point, so
    // only earlier ones are compared.
    std::vector<Route> chosen(order.size());
    for (std::size_t n = 0; n < order.size(); ++n) {
        const std::size_t car = order[n];
        const auto fits = [&](const Route& route) {
            return std::ranges::none_of(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(n),
                                        [&](std::size_t earlier) { return meets(lot, route, chosen[earlier]); });
        };
        const auto found = std::ranges::find_if(options[car], fits);
        if (found == options[car].end()) {
            return std::nullopt;
        }
        chosen[car] = *found;
    }
    return chosen;
}

} // namespace

Vec2 PlaceAt(const Route& route, float seconds, float speed) {
    float left = seconds * speed;
    for (std::size_t i = 1; i < route.size(); ++i) {
        const float segment = glm::distance(route[i - 1], route[i]);
        // The second test keeps two equal points from dividing by zero. On (0, 0), (4, 0), (4, 6),
        // half a second at speed 12 is 6: the first segment uses 4, and 2 of the next 6 gives (4,
        // 2).
        if (left <= segment && segment > 0) {
            return glm::mix(route[i - 1], route[i], left / segment);
        }
        left -= segment;
    }
    return route.back();
}

std::vector<Route> Plan(const Lot& lot, const std::vector<Car>& cars) {
    std::vector<std::vector<Route>> options;
    for (const Car& car : cars) {
        options.push_back(candidates(lot, car));
    }
    std::vector<std::size_t> order(cars.size());
    std::iota(order.begin(), order.end(), 0);
    // The order starts out ascending, so the permutations run through every order once, at most 6
    // for three cars, before `found` turns false.
    do {
        if (std::optional<std::vector<Route>> routes = planInOrder(lot, options, order)) {
            return *routes;
        }
    } while (std::ranges::next_permutation(order).found);
    return {};
}

} // namespace Pellbrook::Playtest::ParkRoutes
