#include "engine/tween/euler_turn.h"

#include "engine/math/scalar.h"

namespace Engine {
namespace {

Vec3 unwound(Vec3 angles, Vec3 goal) {
    return goal - Vec3(DeltaAngle(angles.x, goal.x), DeltaAngle(angles.y, goal.y), DeltaAngle(angles.z, goal.z));
}

float turning(Vec3 from, Vec3 to) {
    const Vec3 turn = glm::abs(to - from);
    return turn.x + turn.y + turn.z;
}

} // namespace

Vec3 EulerNear(Quat rotation, Vec3 goal) {
    constexpr float NearlyVertical = 89.99f;
    Vec3 angles = ToEuler(rotation);
    // Pointing straight up or down, yaw and roll turn about one axis, so the roll can be chosen.
    if (const float pitch = DeltaAngle(0, angles.x); std::abs(pitch) > NearlyVertical) {
        angles.y += (goal.z - angles.z) * (pitch > 0 ? 1.0f : -1.0f);
        angles.z = goal.z;
    }
    const Vec3 plain = unwound(angles, goal);
    const Vec3 overTheTop = unwound({180 - angles.x, angles.y + 180, angles.z + 180}, goal);
    return turning(overTheTop, goal) < turning(plain, goal) ? overTheTop : plain;
}

} // namespace Engine
