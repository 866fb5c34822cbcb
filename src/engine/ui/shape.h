#pragma once

#include "engine/math/geometry.h"

#include <functional>
#include <vector>

namespace Engine {

/// A flat figure, known by the distance to its edge. That makes outlines, rounded corners and soft shadows a matter of
/// growing and blurring. Y is up; angles are degrees, anticlockwise from +X.
class Shape {
public:
    /// Negative inside. It may understate the distance, but must never overstate it.
    using DistanceFunction = std::function<float(Vec2)>;

    explicit Shape(DistanceFunction distance) : _distance(std::move(distance)) {}

    static Shape Circle(Vec2 center, float radius);
    static Shape Ellipse(Vec2 center, Vec2 radii);
    static Shape RoundedBox(const Rect& box, float radius);
    static Shape Capsule(Vec2 from, Vec2 to, float radius);
    static Shape Polygon(std::vector<Vec2> corners);
    /// The part of a ring round the origin between two angles.
    static Shape Band(float innerRadius, float outerRadius, float fromAngle, float toAngle);

    float DistanceTo(Vec2 point) const { return _distance(point); }

    /// Larger all round, with rounded corners; smaller when `amount` is negative.
    Shape Grown(float amount) const;
    Shape Moved(Vec2 offset) const;
    /// Turned about the origin.
    Shape Turned(float degrees) const;
    /// Together with its mirror image across x = 0. The figure itself must lie on the right.
    Shape Mirrored() const;
    /// A line of the given width along the edge.
    Shape Stroked(float width) const;
    /// Joined to another shape with a fillet in the creases.
    Shape Melted(const Shape& other, float fillet) const;

    Shape operator|(const Shape& other) const;
    Shape operator&(const Shape& other) const;
    Shape operator-(const Shape& other) const;

private:
    DistanceFunction _distance;
};

} // namespace Engine
