#pragma once

#include "engine/math/geometry.h"
#include "engine/math/rotation.h"

namespace Engine {

/// Width over height of the screen for which fields of view are given.
inline constexpr float ReferenceAspect = 9.0f / 16;

/// A perspective view. Viewport points run from (0, 0), bottom left, to (1, 1); their z is metres ahead of the eye.
struct Viewpoint {
    Vec3 Position;
    Quat Rotation;
    /// Vertical, in degrees. A screen taller than 9:16 keeps the horizontal framing and shows more above and below.
    float FieldOfView = 60;
    float Aspect = ReferenceAspect;
    float Near = 0.1f;
    float Far = 600;

    Vec3 Forward() const { return Rotation * Axis::Forward; }

    bool operator==(const Viewpoint&) const = default;

    /// Half the width and height of what is seen one metre ahead.
    Vec2 HalfExtent() const;
    Mat4 WorldToClip() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;

    /// Starts at the eye.
    Ray RayThrough(Vec2 viewportPoint) const;

    /// A guess at how far away the subject is, from how the view meets the ground at y = 0.
    float GuessFocusDistance() const;
};

} // namespace Engine
