#include "engine/camera/smooth_path.h"

namespace Engine {

Vec3 SmoothPath::PositionAt(float share) const {
    return Object()->ToWorld(path().PointAt(share * Length()));
}

Quat SmoothPath::RotationAt(float share) const {
    return Object()->Rotation() * LookRotation(path().DirectionAt(share * Length()));
}

// Every car on the roads is placed so each frame: the place on the path is found once for both.
void SmoothPath::Place(ObjectRef object, float share) const {
    const MeasuredPath::Heading heading = path().HeadingAt(share * Length());
    object->SetPosition(Object()->ToWorld(heading.Point));
    object->SetRotation(Object()->Rotation() * LookRotation(heading.Direction));
}

const MeasuredPath& SmoothPath::path() const {
    if (!_measured) {
        _measured.emplace(_waypoints, PathShape::Curved);
    }
    return *_measured;
}

} // namespace Engine
