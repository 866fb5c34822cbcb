#include "engine/camera/smooth_path.h"

namespace Engine {

Vec3 SmoothPath::PositionAt(float share) const {
    return Object()->ToWorld(path().PointAt(share * Length()));
}

Quat SmoothPath::RotationAt(float share) const {
    return Object()->Rotation() * LookRotation(path().DirectionAt(share * Length()));
}

void SmoothPath::Place(ObjectRef object, float share) const {
    object->SetPosition(PositionAt(share));
    object->SetRotation(RotationAt(share));
}

const MeasuredPath& SmoothPath::path() const {
    if (!_measured) {
        _measured.emplace(_waypoints, PathShape::Curved);
    }
    return *_measured;
}

} // namespace Engine
