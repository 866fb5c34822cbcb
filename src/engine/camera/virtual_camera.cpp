/*
 * Works out a shot when asked: first the position, then the direction as seen from there, then the
 * field of view for the present screen.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/math/scalar.h"
#include "engine/render/viewpoint.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/time.h"

#include <cmath>

namespace Engine {

Framing VirtualCamera::Aim() {
    const std::int64_t frame = Time::FrameCount();
    // A second call in the same frame must not work off the lag again.
    if (_follow && _aimedInFrame != frame) {
        follow(_followLag > 0 && _aimedInFrame == frame - 1);
    }
    _aimedInFrame = frame;
    if (_lookAt) {
        Object()->LookAt(_lookAt->Position() + _lookAtOffset);
    }
    return {Object()->Position(), Object()->Rotation(), fieldOfView(), _focusDistance};
}

float VirtualCamera::fieldOfView() const {
    const float growth = std::max(1.0f, ReferenceAspect * Screen::Height() / Screen::Width);
    if (_tallScreenZoom <= 0 || growth <= 1) {
        return _fieldOfView;
    }
    // A 9:20 screen has a growth of 1.25 over 9:16: a zoom of 1 divides the half height by all of
    // it, 0.5 by its square root.
    const float halfHeight = std::tan(Radians(_fieldOfView) / 2) / std::pow(growth, _tallScreenZoom);
    return Degrees(2 * std::atan(halfHeight));
}

void VirtualCamera::follow(bool hasLag) {
    // Without its vertical part the direction keeps only the heading, so a target that pitches
    // does not tilt the offset.
    const Quat heading = _turnsWithTarget ? LookRotation(_follow->Forward() * Vec3(1, 0, 1)) : Quat();
    const Vec3 goal = _follow->Position() + heading * _followOffset;
    // Exponential decay makes the lag independent of the frame rate: after `_followLag` seconds
    // about 37% is left, in however many frames.
    const float keptLag = hasLag ? std::exp(-Time::Delta() / _followLag) : 0;
    Object()->SetPosition(goal + (Object()->Position() - goal) * keptLag);
}

} // namespace Engine
