#include "engine/render/far_choice.h"

#include "engine/render/viewpoint.h"

namespace Engine {
namespace {

float largestScale(const Mat4& matrix) {
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

} // namespace

MeshPtr FarChoice::Choose(const MeshPtr& near, const FarVersion& version, const Mat4& localToWorld,
                          const Viewpoint& view) {
    if (!near) {
        return near;
    }
    if (_near != near) {
        measure(near);
    }
    const float radius = _radius * largestScale(localToWorld);
    const float depth = glm::dot(TransformPoint(localToWorld, _center) - view.Position, view.Forward());
    // A mesh round the eye, or one that spans more of the picture than `Below`, shows itself.
    if (radius <= 0 || depth <= radius || radius >= version.Below * depth * view.HalfExtent().y) {
        return near;
    }
    if (!_far || _farDetail != version.Detail) {
        _far = FarVersionOf(near, version.Detail);
        _farDetail = version.Detail;
    }
    return _far;
}

void FarChoice::measure(const MeshPtr& near) {
    const Bounds bounds = near->ComputeBounds();
    _near = near;
    _far = nullptr;
    _center = bounds.IsEmpty() ? Vec3(0) : bounds.Center();
    _radius = bounds.IsEmpty() ? 0 : glm::length(bounds.Size()) / 2;
}

} // namespace Engine
