#pragma once

#include "engine/render/enlisted.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace Engine {

/// What a virtual camera asks of the real one.
struct Framing {
    Vec3 Position;
    Quat Rotation;
    float FieldOfView = 0;
    std::optional<float> FocusDistance;
};

struct VirtualCameraFields {
    int _priority = 10;
    float _fieldOfView = 46; ///< Vertical degrees, as the real camera's.
    /// How much of what a screen taller than 9:16 adds above and below the shot gives up by closing in: 0 keeps the
    /// horizontal framing, 1 the vertical one, so that the sides are cut instead.
    float _tallScreenZoom = 0;
    /// Metres to the subject. When unset, the real camera's own holds.
    std::optional<float> _focusDistance;

    /// With a target it stands at an offset from it, along the world's axes; without, where its object stands.
    ObjectRef _follow;
    Vec3 _followOffset;
    /// The offset turns with the target's heading, as for a view from behind a vehicle.
    bool _turnsWithTarget = false;
    /// Seconds in which it makes up nearly two thirds of its lag behind the target; 0 for none.
    float _followLag = 0;

    /// With a target it looks at an offset from it, along the world's axes; without, where its object looks.
    ObjectRef _lookAt;
    Vec3 _lookAtOffset;
};

/// A shot that a `CameraBrain` can show. It competes for the brain while it is live.
class VirtualCamera : public Authored<VirtualCameraFields, Enlisted<VirtualCamera>> {
public:
    const std::string& Name() const { return Object()->Name; }
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    void SetFollow(ObjectRef target) { _follow = target; }
    void SetLookAt(ObjectRef target) { _lookAt = target; }

    /// Moves its object after its targets, once a frame, and gives the shot. After a frame in which nobody asked
    /// for it, it starts without lag.
    Framing Aim();

private:
    void follow(bool hasLag);
    /// Vertical degrees for the screen as it is.
    float fieldOfView() const;

    std::optional<std::int64_t> _aimedInFrame;
};

} // namespace Engine
