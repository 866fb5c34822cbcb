#pragma once

#include "engine/mesh/mesh.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace Engine {

/// Points in a plane: a closed polygon of either winding, or an open profile.
using Outline = std::vector<Vec2>;

/// Points in space: a line to follow, or a closed ring.
using Path = std::vector<Vec3>;

/// Unpainted geometry that is not yet cut into triangles. Detail 1 suits a close-up and 0.5 a wide view.
struct Shape {
    std::function<Mesh(float detail)> Tessellate;
};

/// How many segments stand for `atFullDetail` at this detail.
inline int SegmentCount(float atFullDetail, float detail, int fewest) {
    return std::max(fewest, static_cast<int>(atFullDetail * detail + 0.5f));
}

/// How many segments make a circle of this radius look round.
inline int CircleSegments(float radius, float detail) {
    return SegmentCount(std::clamp(4 + 38 * std::sqrt(radius), 6.0f, 36.0f), detail, 5);
}

} // namespace Engine
