/*
 * Builds flat figures as closures over a signed distance, negative inside. The factories start
 * from a formula, while the other methods copy the distance function of an existing figure and
 * wrap it, so a result does not depend on the figure it came from. Asking for a distance runs the
 * whole chain of wrappers, so its cost grows with the number of operations.
 */
#include "engine/ui/flat_shape.h"

#include "engine/math/scalar.h"
#include "engine/text/contours.h"

namespace Engine {

namespace {

Vec2 direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

} // namespace

FlatShape FlatShape::Circle(Vec2 center, float radius) {
    return FlatShape([=](Vec2 point) { return glm::distance(point, center) - radius; });
}

// Scaling by the shorter radius keeps the result from overstating the distance. With radii 4 and
// 2, the point (8, 0) gives (2 - 1) * 2 = 2, though the edge is 4 away.
FlatShape FlatShape::Ellipse(Vec2 center, Vec2 radii) {
    const float shorter = std::min(radii.x, radii.y);
    return FlatShape([=](Vec2 point) { return (glm::length((point - center) / radii) - 1) * shorter; });
}

FlatShape FlatShape::RoundedBox(const Rect& box, float radius) {
    const Vec2 half = box.Size() / 2.0f;
    // The cap keeps the core from turning negative: a box of 10 by 4 with radius 5 gets a rounding
    // of 2 and a core of (3, 0).
    const float rounding = std::min({radius, half.x, half.y});
    return FlatShape([center = box.Center(), core = half - rounding, rounding](Vec2 point) {
        const Vec2 beyond = glm::abs(point - center) - core;
        // The first term counts only outside the core and the second only within it, so one of
        // them is zero.
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
    });
}

FlatShape FlatShape::Capsule(Vec2 from, Vec2 to, float radius) {
    return FlatShape([spine = Contours::Edge{from, to}, radius](Vec2 point) {
        return std::sqrt(spine.SquaredDistanceTo(point)) - radius;
    });
}

// Needs at least one corner, since the outline is closed by starting from the last one.
FlatShape FlatShape::Polygon(std::vector<Vec2> corners) {
    return FlatShape([corners = std::move(corners)](Vec2 point) {
        float nearest = std::numeric_limits<float>::max();
        bool isInside = false;
        Vec2 previous = corners.back();
        for (const Vec2& corner : corners) {
            const Contours::Edge edge{std::exchange(previous, corner), corner};
            nearest = std::min(nearest, edge.SquaredDistanceTo(point));
            // Each edge crossed to the left of the point flips the answer, so an odd number means
            // inside.
            isInside ^= edge.Spans(point.y) && edge.XAt(point.y) < point.x;
        }
        return isInside ? -std::sqrt(nearest) : std::sqrt(nearest);
    });
}

FlatShape FlatShape::Band(float innerRadius, float outerRadius, float fromAngle, float toAngle) {
    // The band is measured lying evenly about +X, where its two halves mirror each other.
    const Vec2 end = direction(std::abs(toAngle - fromAngle) / 2);
    const FlatShape level([=, cut = Contours::Edge{end * innerRadius, end * outerRadius}](Vec2 point) {
        point.y = std::abs(point.y);
        const float toCut = std::sqrt(cut.SquaredDistanceTo(point));
        const float radius = glm::length(point);
        // The cross product tells whether the point lies beyond the end's direction, where only
        // the cut can be nearest.
        const bool isPastTheEnd = point.y * end.x > point.x * end.y;
        return isPastTheEnd ? toCut : std::max({innerRadius - radius, radius - outerRadius, -toCut});
    });
    return level.Turned(std::midpoint(fromAngle, toAngle));
}

FlatShape FlatShape::Grown(float amount) const {
    return FlatShape([distance = _distance, amount](Vec2 point) { return distance(point) - amount; });
}

FlatShape FlatShape::Moved(Vec2 offset) const {
    return FlatShape([distance = _distance, offset](Vec2 point) { return distance(point - offset); });
}

FlatShape FlatShape::Turned(float degrees) const {
    return FlatShape([distance = _distance, axis = direction(degrees)](Vec2 point) {
        // Turns the point back instead of the figure: at 90 degrees, (0, 1) is looked up at (1,
        // 0).
        return distance({glm::dot(point, axis), point.y * axis.x - point.x * axis.y});
    });
}

FlatShape FlatShape::Mirrored() const {
    return FlatShape([distance = _distance](Vec2 point) { return distance({std::abs(point.x), point.y}); });
}

FlatShape FlatShape::Stroked(float width) const {
    return FlatShape([distance = _distance, width](Vec2 point) { return std::abs(distance(point)) - width / 2; });
}

// The fillet is divided by, so it must be above zero. Where both distances are equal the result
// drops by a quarter of the fillet; where they differ by the fillet or more it is the plain union.
FlatShape FlatShape::Melted(const FlatShape& other, float fillet) const {
    return FlatShape([first = _distance, second = other._distance, fillet](Vec2 point) {
        const float a = first(point);
        const float b = second(point);
        const float nearness = std::max(fillet - std::abs(a - b), 0.0f) / fillet;
        return std::min(a, b) - nearness * nearness * fillet / 4;
    });
}

FlatShape FlatShape::operator|(const FlatShape& other) const {
    return FlatShape([a = _distance, b = other._distance](Vec2 point) { return std::min(a(point), b(point)); });
}

FlatShape FlatShape::operator&(const FlatShape& other) const {
    return FlatShape([a = _distance, b = other._distance](Vec2 point) { return std::max(a(point), b(point)); });
}

// Negating the other distance turns that figure inside out, so this is an intersection with its
// outside.
FlatShape FlatShape::operator-(const FlatShape& other) const {
    return FlatShape([a = _distance, b = other._distance](Vec2 point) { return std::max(a(point), -b(point)); });
}

} // namespace Engine
