/*
 * Intersects rays with planes, and grows and transforms axis-aligned boxes.
 */
#include "engine/math/geometry.h"

namespace Engine {

std::optional<float> Plane::Raycast(const Ray& ray) const {
    constexpr float Parallel = 1e-6f;
    const float slope = glm::dot(ray.Direction, Normal);
    // Also keeps the division below from blowing up when the ray runs almost along the plane.
    if (std::abs(slope) < Parallel) {
        return std::nullopt;
    }
    const float distance = glm::dot(Point - ray.Origin, Normal) / slope;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

void Bounds::Include(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

void Bounds::Include(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box holds the float limits, and its size would overflow.
    if (IsEmpty()) {
        return {};
    }
    const Vec3 center = TransformPoint(matrix, Center());
    // Absolute axes give the farthest reach: half extents of 1 turned by 45 degrees reach 0.707 +
    // 0.707 = 1.414.
    const Mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    const Vec3 extent = spread * (Size() * 0.5f);
    return {center - extent, center + extent};
}

} // namespace Engine
