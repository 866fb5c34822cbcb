#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace Engine {

enum class PathShape {
    Straight, ///< Straight lines from waypoint to waypoint.
    Curved,   ///< A Catmull-Rom spline that starts and ends along its first and last chord.
};

/// An open way through waypoints, measured by distance. Distances outside it stand for its ends.
class MeasuredPath {
public:
    /// Raises when there is no waypoint.
    MeasuredPath(std::vector<Vec3> waypoints, PathShape shape);

    float Length() const { return _distances.back(); }
    int WaypointCount() const { return static_cast<int>(_waypoints.size()); }
    float DistanceTo(int waypoint) const;

    Vec3 PointAt(float distance) const;

    /// Of unit length; zero on a path without length.
    Vec3 DirectionAt(float distance) const;

    struct Heading {
        Vec3 Point;
        Vec3 Direction;
    };

    /// `PointAt` and `DirectionAt` together, for less than the two.
    Heading HeadingAt(float distance) const;

private:
    /// A point of the path: `T` runs from 0 to 1 between a waypoint and the next.
    struct Place {
        std::size_t Leg = 0;
        float T = 0;
    };

    /// A leg's chord and its tangents at both ends.
    struct LegShape {
        Vec3 Chord;
        Vec3 Leaving;
        Vec3 Arriving;
    };

    Place placeAt(float distance) const;
    Vec3 pointOf(Place place) const;
    Vec3 pointOf(Place place, const LegShape& shape) const;
    static Vec3 directionOf(float t, const LegShape& shape);
    LegShape shapeOf(std::size_t leg) const;

    std::vector<Vec3> _waypoints;
    PathShape _shape;
    int _stepsPerLeg;
    std::vector<float> _distances; ///< From the start to the end of each step.
};

} // namespace Engine
