#include "engine/camera/virtual_camera.h"

#include "engine/runtime/time.h"

namespace Engine {

Framing VirtualCamera::Aim() {
    const std::int64_t frame = Time::FrameCount();
    if (_follow && _aimedInFrame != frame) {
        follow(_followLag > 0 && _aimedInFrame == frame - 1);
    }
    _aimedInFrame = frame;
    if (_lookAt) {
        Object()->LookAt(_lookAt->Position() + _lookAtOffset);
    }
    return {Object()->Position(), Object()->Rotation(), _fieldOfView, _focusDistance};
}

void VirtualCamera::follow(bool hasLag) {
    const Quat heading = _turnsWithTarget ? LookRotation(_follow->Forward() * Vec3(1, 0, 1)) : Quat();
    const Vec3 goal = _follow->Position() + heading * _followOffset;
    const float keptLag = hasLag ? std::exp(-Time::Delta() / _followLag) : 0;
    Object()->SetPosition(goal + (Object()->Position() - goal) * keptLag);
}

} // namespace Engine
