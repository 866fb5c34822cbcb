/*
 * Sets up scene objects through chained calls. Each setter changes the object itself and returns a
 * builder for that same object, while Child returns one for a new object below it.
 */
#include "engine/scene/builder.h"

namespace Engine {

Builder Builder::Child(std::string name) const {
    // The layer is copied once, so changing the parent's later does not reach this child.
    return Builder(SceneObject::Create(std::move(name), &*_object)).OnLayer(_object->Layer);
}

Builder Builder::At(Vec3 position) const {
    _object->SetLocalPosition(position);
    return *this;
}

Builder Builder::Turned(Vec3 eulerDegrees) const {
    _object->SetLocalEuler(eulerDegrees);
    return *this;
}

Builder Builder::Facing(Vec3 point, Vec3 up) const {
    // Uses the position as it is now, in the parent's space like the point, so At must come before
    // this in a chain.
    _object->SetLocalRotation(LookRotation(point - _object->LocalPosition(), up));
    return *this;
}

Builder Builder::Scaled(Vec3 scale) const {
    _object->SetLocalScale(scale);
    return *this;
}

Builder Builder::Tagged(std::string tag) const {
    _object->Tag = std::move(tag);
    return *this;
}

Builder Builder::OnLayer(int layer) const {
    _object->Layer = layer;
    return *this;
}

Builder Builder::Inactive() const {
    _object->SetActive(false);
    return *this;
}

} // namespace Engine
