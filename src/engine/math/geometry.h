#pragma once

#include "engine/math/vector.h"

#include <limits>
#include <optional>

namespace Engine {

struct Ray {
    Vec3 Origin;
    Vec3 Direction; ///< Of unit length.

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

struct Plane {
    Vec3 Point;
    Vec3 Normal;

    /// How far along the ray the plane lies; nothing when it is parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it includes a point.
struct Bounds {
    Vec3 Min{std::numeric_limits<float>::max()};
    Vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec3 point) const { return !IsEmpty() && glm::clamp(point, Min, Max) == point; }

    void Include(Vec3 point);
    void Include(const Bounds& other);

    /// The box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

} // namespace Engine
