#pragma once

#include "core/game.h"

namespace Pellbrook::MeshCutter {

/// The unit vector, or zero for one that is no longer than a hundredth of a millimetre.
inline Vec3 Direction(Vec3 v) {
    constexpr float Shortest = 0.00001f;
    const float length = glm::length(v);
    return length > Shortest ? v / length : Vec3(0);
}

/// The blade. Its left side is the one that its normal points to; what lies on it counts as right.
class CutterPlane {
public:
    CutterPlane() = default;
    CutterPlane(Vec3 position, Vec3 normal) : _position(position), _normal(Direction(normal)) {}

    Vec3 Position() const { return _position; }
    Vec3 Normal() const { return _normal; }

    /// True on the left.
    bool GetSide(Vec3 point) const { return glm::dot(Direction(point - _position), _normal) > 0; }

    /// How far from the ray's origin its line meets the plane; 0 when it never does.
    float Raycast(const Ray& ray) const {
        const float slope = glm::dot(_normal, ray.Direction);
        const float gap = glm::dot(_normal, _position) - glm::dot(_normal, ray.Origin);
        return slope == 0 ? 0 : glm::length(ray.Direction * (gap / slope));
    }

private:
    Vec3 _position;
    Vec3 _normal;
};

} // namespace Pellbrook::MeshCutter
