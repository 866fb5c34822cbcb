/*
 * Measures a way through waypoints once, then finds points and directions on it by distance. The
 * constructor cuts each leg into steps and stores the running length at the end of each. A query
 * finds its step in that table, turns it into a leg and a share of that leg, and evaluates a cubic
 * there.
 */
#include "engine/tween/measured_path.h"

#include "engine/base/error.h"
#include "engine/math/scalar.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int StepsPerCurvedLeg = 20;

} // namespace

MeasuredPath::MeasuredPath(std::vector<Vec3> waypoints, PathShape shape)
    : _waypoints(std::move(waypoints)),
      _shape(shape),
      _stepsPerLeg(shape == PathShape::Curved ? StepsPerCurvedLeg : 1),
      _distances{0} {
    if (_waypoints.empty()) {
        Raise("A path needs a waypoint");
    }
    Vec3 previous = _waypoints.front();
    for (std::size_t leg = 0; leg + 1 < _waypoints.size(); ++leg) {
        for (int step = 1; step <= _stepsPerLeg; ++step) {
            const Vec3 point = pointOf({leg, static_cast<float>(step) / static_cast<float>(_stepsPerLeg)});
            _distances.push_back(Length() + glm::distance(previous, point));
            previous = point;
        }
    }
}

float MeasuredPath::DistanceTo(int waypoint) const {
    // Each leg adds `_stepsPerLeg` entries after the leading 0, so waypoint 2 of a curved path is
    // entry 40.
    return _distances.at(static_cast<std::size_t>(waypoint) * _stepsPerLeg);
}

Vec3 MeasuredPath::PointAt(float distance) const {
    return distance < Length() && Length() > 0 ? pointOf(placeAt(distance)) : _waypoints.back();
}

Vec3 MeasuredPath::DirectionAt(float distance) const {
    // `placeAt` needs a step that has length, so this case must not reach it.
    if (Length() == 0) {
        return Vec3(0);
    }
    const Place place = placeAt(distance);
    return directionOf(place.T, shapeOf(place.Leg));
}

MeasuredPath::Heading MeasuredPath::HeadingAt(float distance) const {
    if (Length() == 0) {
        return {_waypoints.back(), Vec3(0)};
    }
    const Place place = placeAt(distance);
    const LegShape shape = shapeOf(place.Leg);
    return {distance < Length() ? pointOf(place, shape) : _waypoints.back(), directionOf(place.T, shape)};
}

/// Never a place on a leg without length, which has no direction.
MeasuredPath::Place MeasuredPath::placeAt(float distance) const {
    // Both searches pass over steps without length: with distances 0, 3, 3, 5, a distance of 3
    // finds the 5, and so the start of the third leg. Raising negative distances to 0 keeps `end`
    // behind the first entry.
    const auto end = distance < Length() ? std::ranges::upper_bound(_distances, std::max(distance, 0.0f))
                                         : std::ranges::lower_bound(_distances, Length());
    const auto step = static_cast<std::size_t>(end - _distances.begin()) - 1;
    const float steps = static_cast<float>(step % _stepsPerLeg) + InverseLerp(_distances[step], *end, distance);
    return {step / _stepsPerLeg, steps / static_cast<float>(_stepsPerLeg)};
}

Vec3 MeasuredPath::pointOf(Place place) const {
    return pointOf(place, shapeOf(place.Leg));
}

Vec3 MeasuredPath::pointOf(Place place, const LegShape& shape) const {
    const auto& [chord, leaving, arriving] = shape;
    const float t = place.T;
    const float rest = 1 - t;
    // A cubic Hermite curve. On a straight leg both tangents equal the chord, and the terms add up
    // to chord * t.
    return _waypoints[place.Leg] + chord * SmoothStep(0, 1, t) + (leaving * rest - arriving * t) * (t * rest);
}

Vec3 MeasuredPath::directionOf(float t, const LegShape& shape) {
    const auto& [chord, leaving, arriving] = shape;
    const float rest = 1 - t;
    // The derivative of `pointOf` by `t`, so the two formulas must change together.
    return Normalized(chord * (6 * t * rest) + leaving * (rest * (1 - 3 * t)) + arriving * (t * (3 * t - 2)));
}

MeasuredPath::LegShape MeasuredPath::shapeOf(std::size_t leg) const {
    const Vec3 from = _waypoints[leg];
    const Vec3 to = _waypoints[leg + 1];
    const Vec3 chord = to - from;
    if (_shape == PathShape::Straight) {
        return {chord, chord, chord};
    }
    // Tangents as long as the leg itself keep a short leg next to a long one from looping.
    const Vec3 before = _waypoints[leg == 0 ? leg : leg - 1];
    const Vec3 after = _waypoints[std::min(leg + 2, _waypoints.size() - 1)];
    const float length = glm::length(chord);
    // Legs that meet at a waypoint share the tangent's direction there, though not its length, so
    // the curve has no corner.
    return {chord, Normalized(to - before) * length, Normalized(after - from) * length};
}

} // namespace Engine
