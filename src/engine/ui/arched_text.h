#pragma once

#include "engine/ui/text.h"

namespace Engine {

struct ArchedTextFields {
    float _radius = 1000; ///< Of the arc through the object's origin; its centre lies below.
};

/// Text that follows an arch, as on a ribbon.
class ArchedText : public Authored<ArchedTextFields, Text> {
protected:
    void BendCorners(std::span<Vec3> corners) override {
        for (Vec3& corner : corners) {
            const float angle = corner.x / _radius;
            const float reach = _radius + corner.y;
            corner = {reach * std::sin(angle), reach * std::cos(angle) - _radius, corner.z};
        }
    }
};

} // namespace Engine
