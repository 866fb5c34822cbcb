#include "engine/scene/scene_object.h"

namespace Engine {

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) {
        invalidatePose();
    }
}

// Compared once made whole, so that setting the rotation that is there already leaves everything below it in place.
void SceneObject::SetLocalRotation(Quat rotation) {
    const Quat unit = glm::normalize(rotation);
    if (std::exchange(_localRotation, unit) != unit) {
        invalidatePose();
    }
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) {
        invalidatePose();
    }
}

Quat SceneObject::Rotation() const {
    refreshPose();
    return _worldRotation;
}

Vec3 SceneObject::WorldScale() const {
    const Mat4& world = WorldMatrix();
    const Mat3 axes = glm::mat3_cast(Rotation());
    return {glm::dot(axes[0], Vec3(world[0])), glm::dot(axes[1], Vec3(world[1])), glm::dot(axes[2], Vec3(world[2]))};
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::WorldMatrix() const {
    refreshPose();
    return _worldMatrix;
}

// The rotation is kept beside the matrix, as things ask for it every frame all down a figure's or a vehicle's parts.
void SceneObject::refreshPose() const {
    if (_isPoseStale) {
        const Mat4 local = ComposeMatrix(_localPosition, _localRotation, _localScale);
        _worldMatrix = _parent ? _parent->WorldMatrix() * local : local;
        _worldRotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
        _isPoseStale = false;
        ++_poseVersion;
    }
}

// Undone step by step, because a scale of zero (a thing about to pop up) leaves the matrix without an inverse.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    const Vec3 scaled = glm::conjugate(_localRotation) * (inParent - _localPosition);
    return scaled / glm::mix(_localScale, Vec3(1), glm::equal(_localScale, Vec3(0)));
}

std::uint32_t SceneObject::PoseVersion() const {
    WorldMatrix();
    return _poseVersion;
}

// Below a stale object everything is stale already.
void SceneObject::invalidatePose() {
    if (!std::exchange(_isPoseStale, true)) {
        for (const auto& child : _children) {
            child->invalidatePose();
        }
    }
}

} // namespace Engine
