/*
 * Builds, blends and measures rotations, with angles in degrees at the interface. Euler angles
 * hold pitch in x, yaw in y and roll in z, and FromEuler and ToEuler must agree on that order.
 * Degenerate input, such as zero or parallel vectors, is caught before it can spoil a result.
 */
#include "engine/math/rotation.h"

#include "engine/math/scalar.h"

namespace Engine {
namespace {

/// Rounding noise around zero must not read back as 359.9999 degrees.
float readableAngle(double radians) {
    constexpr double Noise = 1e-4;
    const double degrees = radians * 180 / std::numbers::pi;
    return std::abs(degrees) < Noise ? 0 : Wrap(static_cast<float>(degrees), 360);
}

Vec3 anyPerpendicular(Vec3 direction) {
    // A cross product with a nearly parallel vector is close to zero, so directions within about
    // 26 degrees of vertical use another helper axis.
    const Vec3 other = std::abs(direction.y) < 0.9f ? Axis::Up : Axis::Forward * -direction.y;
    return Normalized(glm::cross(other, direction));
}

} // namespace

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr double GimbalLock = 1e-4;
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // GLM indexes by column, so m[2] is the turned z axis and this is the length of its horizontal
    // part.
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const float pitch = readableAngle(std::atan2(-m[2][1], cosPitch));
    // Looking straight up or down, yaw and roll turn about the same line; all of it is given to
    // yaw, and roll is 0.
    if (cosPitch < GimbalLock) {
        return {pitch, readableAngle(std::atan2(-m[0][2], m[0][0])), 0};
    }
    return {pitch, readableAngle(std::atan2(m[2][0], m[2][2])), readableAngle(std::atan2(m[0][1], m[1][1]))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        x = anyPerpendicular(z);
    }
    // The cross product makes the third axis perpendicular to the other two, even if `up` was
    // slanted.
    return glm::normalize(glm::quat_cast(Mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(glm::cross(from, to));
    // Parallel vectors have no cross product. For opposite ones the angle is 180 and any
    // perpendicular axis will do; for equal ones the angle is 0.
    return AngleAxis(AngleBetween(from, to), axis == Vec3(0) ? anyPerpendicular(Normalized(from)) : axis);
}

Quat Nlerp(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation, and the nearer one avoids the long way
    // round.
    const Quat nearer = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + nearer * t);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    // Both terms scale with the lengths, so the vectors need not be unit; atan2 also stays
    // accurate for tiny angles, where an arccosine does not.
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // Ignoring the sign of w picks the shorter turn, so the result lies in 0..180.
    return Degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const float angle = AngleBetween(from, to);
    // From (0, 0, 1) to (1, 0, 0) about (0, 1, 0) gives 90; swapping the vectors gives -90.
    return glm::dot(glm::cross(from, to), axis) < 0 ? -angle : angle;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns applies the scale along the object's own axes, before rotation and
    // translation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Engine
