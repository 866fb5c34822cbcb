/*
 * Moves the wrench, either by the finger within a box around its start or by coroutines that work
 * on a nut. The target field marks a nut in hand and keeps a second job from starting. Both jobs
 * fly onto the nut, take it as a child, turn it, move along z and then call back, but they let go
 * of the target at different moments.
 */
#include "forecourt/changetire/tool_mover.h"

#include "engine/tween/tween.h"
#include "forecourt/changetire/nut.h"

namespace Pellbrook::ChangeTire {

void ToolMover::OnCreate() {
    SelfTransform = Object();
    // The drag limits are measured from this place, so it is read before any touch can move the
    // wrench.
    StartLocalPosition = SelfTransform->LocalPosition();
    _touchArea->OnDragStart.Subscribe(this, [this](Vec3 delta) { DoDragStart(delta); });
    _touchArea->OnDragging.Subscribe(this, [this](Vec3 delta) { DoDragging(delta); });
    _touchArea->OnDragEnd.Subscribe(this, [this](Vec3 delta) { DoDragEnd(delta); });
}

void ToolMover::DoDragStart(Vec3 delta) {
    if (CanTouch) {
        SelfTransform->SetLocalPosition(SelfTransform->LocalPosition() + delta);
    }
}

void ToolMover::DoDragging(Vec3 delta) {
    if (!CanTouch) {
        return;
    }
    const Vec3 start = StartLocalPosition;
    Vec3 position = SelfTransform->LocalPosition() + delta;
    position.x = std::clamp(position.x, start.x + MinXRange, start.x + MaxXRange);
    position.y = std::clamp(position.y, start.y + MinYRange, start.y + MaxYRange);
    // Depth is fixed while dragging; only the coroutines move the wrench along z.
    position.z = start.z;
    SelfTransform->SetLocalPosition(position);
    OnDragging.Emit();
}

void ToolMover::DoDragEnd(Vec3 /*delta*/) {
    if (CanTouch) {
        OnDragEnd.Emit();
    }
}

void ToolMover::TakeOffNut(Ref<Nut> nut, std::function<void()> callback) {
    if (Target) {
        return;
    }
    Target = nut;
    takeOffAsync(std::move(callback)).Forget();
}

void ToolMover::PutOnNut(Ref<Nut> nut, std::function<void()> callback) {
    if (Target) {
        return;
    }
    Target = nut;
    putOnAsync(std::move(callback)).Forget();
}

// Moves in x and y together and only then in z, so the wrench lines up with the nut before closing
// in. The whole flight takes twice FlySeconds.
Tween ToolMover::MoveToNut(Vec3 nutPos, std::function<void()> callback) {
    const Vec3 goal = nutPos + OnNutOffset;
    return Sequence(this)
        .Append(Tween::MoveX(SelfTransform, goal.x, FlySeconds).Eased(Ease::Linear))
        .Join(Tween::MoveY(SelfTransform, goal.y, FlySeconds).Eased(Ease::Linear))
        .Append(Tween::MoveZ(SelfTransform, goal.z, FlySeconds).Eased(Ease::Linear))
        .Call(std::move(callback));
}

Task<> ToolMover::flyOnto(Ref<Nut> nut) {
    bool hasArrived = false;
    MoveToNut(nut->Object()->Position(), [&hasArrived] { hasArrived = true; });
    while (!hasArrived) {
        co_await NextStep();
    }
}

Task<> ToolMover::takeOffAsync(std::function<void()> callback) {
    const Ref<Nut> nut = Target;
    // Read before the flight, while the wrench is still at its dragging depth, to which it later
    // pulls back.
    const Vec3 start = SelfTransform->LocalPosition();
    co_await flyOnto(nut);

    // As a child of the wrench, the nut comes along when the wrench pulls back.
    nut->Object()->SetParent(SelfTransform);
    nut->TurnClockwise();
    co_await Delay(TurnSeconds);
    co_await Tween::LocalMoveZ(SelfTransform, start.z, PullSeconds).AsTask();
    nut->TurnStop();

    nut->MoveScreenOut([this, nut] {
        // The target is held until the nut has slid out and is hidden. The callback below comes
        // earlier, so the wrench can already be dragged while a new nut is still refused.
        nut->Object()->SetActive(false);
        Target = {};
    });
    co_await NextFrame();
    callback();
}

Task<> ToolMover::putOnAsync(std::function<void()> callback) {
    const Ref<Nut> nut = Target;
    const Vec3 start = SelfTransform->LocalPosition();
    // Kept before the nut changes parent, so that it can be handed back to the wheel and turn with
    // it later.
    const ObjectRef wheel = nut->Object()->Parent();
    co_await flyOnto(nut);

    nut->Object()->SetParent(SelfTransform);
    nut->TurnCounterclockwise();
    // The delay lets the nut spin in place for TurnSeconds before the push.
    co_await Tween::LocalMoveZ(SelfTransform, start.z - PushDepth, PullSeconds).Delayed(TurnSeconds).AsTask();
    nut->TurnStop();
    // A tightened nut must not be found by the ray again, or it would be counted twice.
    nut->DisableCollider();
    nut->Object()->SetParent(wheel);
    // Cleared before the flight back, yet no new nut can be caught on the way: touch stays locked
    // until the callback.
    Target = {};

    co_await Tween::LocalMove(SelfTransform, start, PullSeconds).AsTask();
    callback();
}

} // namespace Pellbrook::ChangeTire
