#pragma once

#include "engine/math/rotation.h"
#include "engine/render/enlisted.h"

namespace Engine {

struct DirectionalLightFields {
    float _elevation = 46; ///< Degrees above the horizon.
    float _yawOffset = 0;  ///< The yaw along which its rays travel while the object's own yaw is 0.
};

/// The sun. It takes only its yaw from its object, so no rotation leaves the scene badly lit.
/// Of several the one enabled last shines; with none, a sun follows the camera.
class DirectionalLight : public Authored<DirectionalLightFields, Enlisted<DirectionalLight>> {
public:
    /// Rays whose yaw is this much more than the camera's come over its left shoulder, which suits most views.
    static constexpr float OverLeftShoulder = 45;

    /// The direction to the sun that lights a view with that rotation.
    static Vec3 TowardsSun(Quat viewRotation);
};

} // namespace Engine
