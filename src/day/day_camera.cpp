/*
 * Moves the view by leaving one of five virtual cameras active and waiting for the brain to finish
 * blending, and pans it by sliding a follow target within a box. Transitions raise a shared count,
 * by which an overtaken wait or pan knows to leave dragging alone. While dragging is on, pointer
 * travel becomes a speed that fades after release.
 */
#include "day/day_camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/runtime/screen.h"
#include "engine/tween/tween.h"

namespace Pellbrook::Day {
namespace {

constexpr float GlideKeptPerFrame = 0.96f;
constexpr float LookTime = 0.5f;

} // namespace

void DayCamera::Reset() {
    _followTarget->SetLocalPosition(Vec3(0));
}

Task<> DayCamera::TransitToUpgradeAsync() {
    const Task<> blend = transitAsync(_vcamUpgrade);
    // Read after the call, which has raised the count by then, so a difference below means a later
    // move.
    const int move = _moveCount;
    co_await blend;
    if (move == _moveCount) {
        CanDrag = true;
    }
}

Task<> DayCamera::TransitToHomeAsync() {
    CanDrag = false;
    return transitAsync(IsCustomerOnly ? _vcamHomeForCustomer : _vcamHome);
}

Task<> DayCamera::TransitToVisitorAsync() {
    CanDrag = false;
    return transitAsync(_vcamVisitor);
}

Task<> DayCamera::TransitToHomeAsyncForSignboard() {
    CanDrag = false;
    const CameraBlend usualBlend = _brain->DefaultBlend();
    _brain->SetDefaultBlend({.Style = BlendStyle::Cut});
    co_await transitAsync(_vcamSignboard);
    _brain->SetDefaultBlend(usualBlend);
    co_await transitAsync(_vcamHome);
}

void DayCamera::LookTarget(Vec3 targetPos) {
    // Clamped in world space first, then made local, since the tween moves the target within its
    // parent.
    const Bounds& range = _boxRangeCollider->WorldBounds();
    const Vec3 goal = _followTarget->Parent()->ToLocal(glm::clamp(targetPos, range.Min, range.Max));
    _speed = Vec2(0);
    CanDrag = false;
    Tween::LocalMove(_followTarget, {goal.x, 0, goal.z}, LookTime).OnComplete(this, [this, move = _moveCount] {
        if (move == _moveCount) {
            CanDrag = true;
        }
    });
}

void DayCamera::OnCreate() {
    _range = _boxRangeCollider->WorldBounds();
}

void DayCamera::OnUpdate() {
    if (!CanDrag) {
        return;
    }
    readPointer();
    // With a sensitivity of 7, a drag of 108 pixels on a screen 1080 wide pans by 0.7. Sideways
    // drags move z, upright ones x.
    const Vec2 pan = Sensitivity * _speed / Screen::Width;
    const Vec3 from = _followTarget->Position();
    _followTarget->SetPosition({std::clamp(from.x + pan.y, _range.Min.x, _range.Max.x), from.y,
                                std::clamp(from.z - pan.x, _range.Min.z, _range.Max.z)});
}

Task<> DayCamera::transitAsync(ObjectRef vcam) {
    const int move = ++_moveCount;
    _camera->SetEnabled(true);
    for (const ObjectRef& each : {_vcamHome, _vcamHomeForCustomer, _vcamUpgrade, _vcamVisitor, _vcamSignboard}) {
        each->SetActive(each == vcam);
    }
    // An overtaken move stops waiting for its own camera, which may never become the active one,
    // but still waits for the blending to end.
    co_await WaitUntil([this, move, shot = vcam->Get<VirtualCamera>()] {
        // The blend begins only when the brain next looks at its cameras.
        const bool hasBegun = _brain->ActiveCamera() == shot || move != _moveCount;
        return hasBegun && !_brain->IsBlending();
    });
}

void DayCamera::readPointer() {
    if (!Pointer::IsHeld()) {
        _speed *= GlideKeptPerFrame;
        _isDragging = false;
        return;
    }
    // The first held frame only notes the position: a speed measured from the last press would
    // make the view jump.
    if (_isDragging) {
        _speed = Pointer::Position() - _mouse;
    }
    _mouse = Pointer::Position();
    _isDragging = true;
}

} // namespace Pellbrook::Day
