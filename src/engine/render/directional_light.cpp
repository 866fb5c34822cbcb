/*
 * Works out where the sun stands from the yaw of the light enabled last, or of the view when there
 * is none; pitch never reaches the result.
 */
#include "engine/render/directional_light.h"

#include "engine/math/scalar.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// Read from the right-hand axis, which stays level whatever the pitch.
float yawOf(Quat rotation) {
    const Vec3 right = rotation * Axis::Right;
    return Degrees(std::atan2(-right.z, right.x));
}

Vec3 againstRays(float elevation, float yaw) {
    return -(FromEuler({elevation, yaw, 0}) * Axis::Forward);
}

} // namespace

Vec3 DirectionalLight::TowardsSun(Quat viewRotation) {
    if (const Ref<DirectionalLight> light = EnabledLast<DirectionalLight>()) {
        return againstRays(light->_elevation, yawOf(light->Object()->Rotation()) + light->_yawOffset);
    }
    // A view at yaw 30 gets rays along yaw 75.
    return againstRays(Fields{}._elevation, yawOf(viewRotation) + OverLeftShoulder);
}

} // namespace Engine
