#include "engine/render/far_choice.h"

#include "engine/render/viewpoint.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

/// How far a caster's surface may stray from the mesh's, in texels of the shadow map: the map's filter spreads every
/// edge of a shadow over more than that.
constexpr float CasterErrorTexels = 1;
/// The errors, as shares of a mesh's size, for which casters are made: a mesh has a few at most, whatever the sizes
/// it is seen at. Below the least, a caster would keep nearly all of the mesh.
constexpr std::array CasterErrors{0.04f, 0.02f, 0.01f, 0.005f};

float largestScale(const Mat4& matrix) {
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

} // namespace

void VersionToMake::Make() const {
    if (Far) {
        FarVersionOf(Near, *Far);
    } else {
        CasterVersionOf(Near, CasterError);
    }
}

MeshPtr FarChoice::Choose(const MeshPtr& near, const FarVersion& version, const Mat4& localToWorld,
                          const Viewpoint& view) {
    if (!near) {
        return near;
    }
    if (_near != near) {
        measure(near);
    }
    if (!showsFar(version, localToWorld, view)) {
        return near;
    }
    if (!_far || _farDetail != version.Detail) {
        _far = FarVersionOf(near, version.Detail);
        _farDetail = version.Detail;
    }
    return _far;
}

MeshPtr FarChoice::ChooseCaster(const MeshPtr& near, const Mat4& localToWorld, float texelSize) {
    if (!near) {
        return near;
    }
    if (_near != near) {
        measure(near);
    }
    const std::optional<float> error = casterError(localToWorld, texelSize);
    if (!error) {
        return near;
    }
    if (!_caster || _casterError != *error) {
        _caster = CasterVersionOf(near, *error);
        _casterError = *error;
    }
    return _caster;
}

void FarChoice::ListMissing(const MeshPtr& near, const FarVersion& version, bool withCaster, const Mat4& localToWorld,
                            const Viewpoint& view, float texelSize, std::vector<VersionToMake>& missing) {
    if (!near) {
        return;
    }
    if (_near != near) {
        measure(near);
    }
    if (showsFar(version, localToWorld, view) && (!_far || _farDetail != version.Detail)) {
        missing.push_back({.Near = near, .Far = version.Detail});
    }
    if (!withCaster) {
        return;
    }
    if (const std::optional<float> error = casterError(localToWorld, texelSize);
        error && (!_caster || _casterError != *error)) {
        missing.push_back({.Near = near, .CasterError = *error});
    }
}

bool FarChoice::showsFar(const FarVersion& version, const Mat4& localToWorld, const Viewpoint& view) const {
    const float radius = _radius * largestScale(localToWorld);
    const float depth = glm::dot(TransformPoint(localToWorld, _center) - view.Position, view.Forward());
    // A mesh round the eye, or one that spans more of the picture than `Below`, shows itself.
    return !(radius <= 0 || depth <= radius || radius >= version.Below * depth * view.HalfExtent().y);
}

std::optional<float> FarChoice::casterError(const Mat4& localToWorld, float texelSize) const {
    const float size = 2 * _radius * largestScale(localToWorld);
    const auto fits = [&](float error) { return error * size <= CasterErrorTexels * texelSize; };
    const auto error = std::ranges::find_if(CasterErrors, fits);
    if (size <= 0 || error == CasterErrors.end()) {
        return std::nullopt;
    }
    return *error;
}

void FarChoice::measure(const MeshPtr& near) {
    const Bounds bounds = near->ComputeBounds();
    _near = near;
    _far = nullptr;
    _caster = nullptr;
    _center = bounds.IsEmpty() ? Vec3(0) : bounds.Center();
    _radius = bounds.IsEmpty() ? 0 : glm::length(bounds.Size()) / 2;
}

} // namespace Engine
