#pragma once

#include "engine/math/geometry.h"

#include <functional>
#include <vector>

namespace Engine {

/// A flat figure, known by the distance to its edge. That makes outlines, rounded corners and soft shadows a matter of
/// growing and blurring. Y is up; angles are degrees, anticlockwise from +X.
class FlatShape {
public:
    /// Negative inside. It may understate the distance, but must never overstate it.
    using DistanceFunction = std::function<float(Vec2)>;

    explicit FlatShape(DistanceFunction distance) : _distance(std::move(distance)) {}

    static FlatShape Circle(Vec2 center, float radius);
    static FlatShape Ellipse(Vec2 center, Vec2 radii);
    static FlatShape RoundedBox(const Rect& box, float radius);
    static FlatShape Capsule(Vec2 from, Vec2 to, float radius);
    static FlatShape Polygon(std::vector<Vec2> corners);
    /// The part of a ring round the origin between two angles.
    static FlatShape Band(float innerRadius, float outerRadius, float fromAngle, float toAngle);

    float DistanceTo(Vec2 point) const { return _distance(point); }

    /// Larger all round, with rounded corners; smaller when `amount` is negative.
    FlatShape Grown(float amount) const;
    FlatShape Moved(Vec2 offset) const;
    /// Turned about the origin.
    FlatShape Turned(float degrees) const;
    /// Together with its mirror image across x = 0. The figure itself must lie on the right.
    FlatShape Mirrored() const;
    /// A line of the given width along the edge.
    FlatShape Stroked(float width) const;
    /// Joined to another shape with a fillet in the creases.
    FlatShape Melted(const FlatShape& other, float fillet) const;

    FlatShape operator|(const FlatShape& other) const;
    FlatShape operator&(const FlatShape& other) const;
    FlatShape operator-(const FlatShape& other) const;

private:
    DistanceFunction _distance;
};

} // namespace Engine
