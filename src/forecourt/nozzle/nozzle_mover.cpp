/*
 * Takes the nozzle's grip through its approach, lets the finger drag it, and runs the bump and the
 * insertion. Touch events come in from the touch area and go on to Listener, with the mover in
 * place of the event. The public moves start coroutines and return at once, so a caller learns of
 * each stage only from its callbacks. Dragging relies on PlayPoint, which the approach sets as it
 * ends.
 */
#include "forecourt/nozzle/nozzle_mover.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "forecourt/nozzle/grip_moves.h"
#include "forecourt/nozzle/nozzle_constraint.h"
#include "services/device/haptics.h"

namespace Pellbrook::Nozzle {
namespace {

/// How far the grip can be dragged from its play point, along its parent's axes.
const Bounds CarDragBox{{0, -0.1f, -0.1f}, {0, 0.3f, 0.3f}};
const Bounds MotorcycleDragBox{{-0.05f, 0, -0.05f}, {0.35f, 0, 0.35f}};

const Vec3 MotorcycleTouchAngles{0, 0, 90};

} // namespace

void NozzleMover::OnCreate() {
    _touchArea->Listener = Ref<NozzleMover>(this).As<INozzleGripMoveListener>();
}

void NozzleMover::OnPointerDown(const PointerEvent& /*eventData*/) {
    if (Listener) {
        Listener->OnPointerDown(this);
    }
}

void NozzleMover::OnPointerUp(const PointerEvent& /*eventData*/) {
    if (Listener) {
        Listener->OnPointerUp(this);
    }
}

void NozzleMover::OnDrag(const PointerEvent& eventData) {
    if (!Listener) {
        return;
    }
    // At 1000 pixels to a metre, a drag of 50 pixels is a step of 0.05. For a car, the finger's x
    // moves the grip along local z and its y along local y. For a motorcycle they go to local x
    // and z, so the height stays put.
    const Vec2 drag = eventData.Delta / DragPixelsPerMetre;
    const Vec3 step = IsMotorcycleRefuling ? Vec3(drag.x, 0, drag.y) : Vec3(0, drag.y, drag.x);
    const Bounds& box = IsMotorcycleRefuling ? MotorcycleDragBox : CarDragBox;
    // The position is clamped, not the step, so overshoot is not stored up: the grip moves back as
    // soon as the finger turns round. A car's grip can rise 0.3 above PlayPoint but sink only 0.1
    // below it.
    _grip->SetLocalPosition(glm::clamp(_grip->LocalPosition() + step, PlayPoint + box.Min, PlayPoint + box.Max));
    Listener->OnDrag(this);
}

void NozzleMover::MoveToRefulingPoint(Callback onCameraChange, Callback callback) {
    approachAsync(std::move(onCameraChange), std::move(callback)).Forget();
}

void NozzleMover::MoveToPoint(Vec3 point, HitCallback hit, Callback callback) {
    bumpAsync(point, std::move(hit), std::move(callback)).Forget();
}

void NozzleMover::InsertToRefuelingPort(Vec3 point, Callback callback) {
    insertAsync(point, std::move(callback)).Forget();
}

Task<> NozzleMover::approachAsync(Callback onCameraChange, Callback callback) {
    if (IsMotorcycleRefuling) {
        _touchArea->Object()->SetEuler(MotorcycleTouchAngles);
    }
    const Playback lifting = _clipPlayer->Play(IsMotorcycleRefuling ? _clips.GripForMotorbike : _clips.GripForCar);
    while (lifting.NormalizedTime() < 1) {
        co_await NextStep();
    }
    // The clip has to reach its end first; from here on code moves the grip, not the animator.
    _animator->SetEnabled(false);
    _nozzleConstraint->ReplaceTubeParent(_grip);
    if (onCameraChange) {
        onCameraChange();
    }

    co_await GripMoves(_grip, IsMotorcycleRefuling).Approach(_refulingPoint);
    PlayPoint = _grip->LocalPosition();
    _nozzleConstraint->ReleaseNonPlayable();
    if (callback) {
        callback();
    }
}

Task<> NozzleMover::bumpAsync(Vec3 point, HitCallback hit, Callback callback) {
    // Both callbacks are called without a test, unlike those of the approach, so neither may be
    // empty.
    const GripMoves moves(_grip, IsMotorcycleRefuling);
    co_await moves.Strike(point);
    Haptics::Play(HapticPattern::MediumImpact);
    hit(this);
    co_await moves.Return();
    callback();
}

Task<> NozzleMover::insertAsync(Vec3 point, Callback callback) {
    const GripMoves moves(_grip, IsMotorcycleRefuling);
    co_await moves.LineUp(point);
    Haptics::Play(HapticPattern::MediumImpact);
    co_await moves.PushIn(point);
    Haptics::Play(HapticPattern::MediumImpact);
    callback();
}

} // namespace Pellbrook::Nozzle
