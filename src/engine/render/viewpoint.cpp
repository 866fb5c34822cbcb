/*
 * Converts between world, viewport and clip space for a left-handed perspective view. The
 * conversions share HalfExtent, so drawn pictures, projected points and rays agree on the framing.
 */
#include "engine/render/viewpoint.h"

#include "engine/math/scalar.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

Vec2 Viewpoint::HalfExtent() const {
    // On a screen narrower than the reference, the height grows as the aspect shrinks and the
    // width stays put: at 9:21 the factor is 21/16, and 21/16 * 9/21 is 9/16 again.
    const float halfHeight = std::tan(Radians(FieldOfView) / 2) * std::max(1.0f, ReferenceAspect / Aspect);
    return {halfHeight * Aspect, halfHeight};
}

Mat4 Viewpoint::WorldToClip() const {
    const Vec2 half = HalfExtent() * Near;
    const Quat unturn = glm::inverse(Rotation);
    return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, Near, Far) * ComposeMatrix(unturn * -Position, unturn);
}

Vec3 Viewpoint::WorldToViewport(Vec3 point) const {
    const Vec3 local = glm::inverse(Rotation) * (point - Position);
    // A point level with the eye would divide by zero. One behind the eye has a negative z and
    // comes out mirrored.
    if (local.z == 0) {
        return {0.5f, 0.5f, 0};
    }
    return {Vec2(local) / (HalfExtent() * local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Viewpoint::ViewportToWorld(Vec3 point) const {
    // The z scales the offset one metre ahead, so it is depth along the view, not distance from
    // the eye.
    return Position + Rotation * (Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(), 1) * point.z);
}

Ray Viewpoint::RayThrough(Vec2 viewportPoint) const {
    return {Position, Rotation * glm::normalize(Vec3((viewportPoint * 2.0f - 1.0f) * HalfExtent(), 1))};
}

float Viewpoint::GuessFocusDistance() const {
    // A level or rising view never meets the ground; it counts as one that looks down a little.
    constexpr float FlattestDescent = 0.22f;
    constexpr float LowestEye = 0.8f;
    // Height over descent is the distance along the view to the ground: 5 m up and 30 degrees down
    // gives 5 / 0.5 = 10.
    return std::max(Position.y, LowestEye) / std::max(-Forward().y, FlattestDescent);
}

} // namespace Engine
