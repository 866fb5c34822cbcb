#include "engine/camera/smooth_path.h"

namespace Engine {

Vec3 SmoothPath::PositionAt(float share) const {
    return Object()->ToWorld(path().PointAt(share * Length()));
}

Quat SmoothPath::RotationAt(float share) const {
    return Object()->Rotation() * LookRotation(path().DirectionAt(share * Length()));
}

// Every car on the roads is placed so each frame: the place on the path is found once for both, and a car that
// shares its road's parent is placed within that parent, not taken through every object above it and back.
void SmoothPath::Place(ObjectRef object, float share) const {
    const MeasuredPath::Heading heading = path().HeadingAt(share * Length());
    const SceneObject& road = *Object();
    const Quat facing = LookRotation(heading.Direction);
    if (object->Parent() == road.Parent()) {
        object->SetLocalPosition(road.LocalPosition() + road.LocalRotation() * (road.LocalScale() * heading.Point));
        object->SetLocalRotation(road.LocalRotation() * facing);
        return;
    }
    object->SetPosition(road.ToWorld(heading.Point));
    object->SetRotation(road.Rotation() * facing);
}

const MeasuredPath& SmoothPath::path() const {
    if (!_measured) {
        _measured.emplace(_waypoints, PathShape::Curved);
    }
    return *_measured;
}

} // namespace Engine
