#pragma once

#include "engine/math/geometry.h"
#include "engine/scene/component.h"

namespace Engine {

struct HitAreaFields {
    float _margin = 0;     ///< How far beyond the rectangle it reaches.
    bool _isRound = false; ///< The ellipse inside the rectangle.
};

/// Makes its object's rectangle catch the pointer, so that nothing behind it is touched. It draws nothing.
class HitArea : public Authored<HitAreaFields> {
public:
    bool Covers(const Rect& area, Vec2 point) const {
        const Vec2 offset = glm::abs(point - area.Center()) / (area.Size() / 2.0f + _margin);
        return (_isRound ? glm::length(offset) : std::max(offset.x, offset.y)) <= 1;
    }
};

} // namespace Engine
