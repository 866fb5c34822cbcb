#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/measured_path.h"

#include <optional>

namespace Engine {

struct SmoothPathFields {
    /// In the object's space. The path starts and ends along its first and last chord.
    std::vector<Vec3> _waypoints;
};

/// An open curve in the scene. A place on it is a share of its length; shares outside 0..1 stand for its ends.
class SmoothPath : public Authored<SmoothPathFields> {
public:
    /// In the object's space: metres, unless the object is scaled.
    float Length() const { return path().Length(); }

    // In the world. The rotation looks along the path.
    Vec3 PositionAt(float share) const;
    Quat RotationAt(float share) const;

    /// Gives an object the position and rotation at that share.
    void Place(ObjectRef object, float share) const;

private:
    const MeasuredPath& path() const;

    mutable std::optional<MeasuredPath> _measured;
};

} // namespace Engine
