#pragma once

#include "engine/math/geometry.h"

#include <algorithm>
#include <array>
#include <span>

namespace Engine {

/// The space that a projection can see.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            _planes[2 * axis] = rows[3] + rows[axis];
            _planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& box) const {
        const Vec3 center = box.Center();
        const Vec3 half = box.Max - center;
        for (const Vec4& plane : _planes) {
            if (glm::dot(Vec3(plane), center) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w < 0) {
                return false;
            }
        }
        return true;
    }

    /// Whether the convex hull of `corners` may reach in: it is false only if all of them lie beyond one side.
    bool Touches(std::span<const Vec3> corners) const {
        return std::ranges::none_of(_planes, [&](const Vec4& plane) {
            return std::ranges::all_of(corners,
                                       [&](Vec3 corner) { return glm::dot(Vec3(plane), corner) + plane.w < 0; });
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

} // namespace Engine
