#pragma once

#include "engine/math/vector.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

/// A rotation; the identity when default-constructed.
using Quat = glm::quat;

/// Degrees, applied about Z, then X, then Y. Positive yaw turns +Z towards +X; positive pitch looks down.
Quat FromEuler(Vec3 degrees);

/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);

/// Turns +Z to `forward`, with +Y as near to `up` as it can be. The identity when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Normalised linear interpolation the shortest way.
Quat Nlerp(Quat from, Quat to, float t);

/// Degrees, in 0..180; 0 when a vector has no length.
float AngleBetween(Vec3 a, Vec3 b);
float AngleBetween(Quat a, Quat b);

/// Degrees, in -180..180; positive where a positive rotation about `axis` leads from `from` to `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

} // namespace Engine
