/*
 * Moves a bill under the pointer while it is dragged, and by tweens when it flies. A pointer drag
 * runs through the pointer events, with a check on each update for a missed lift; a manual drag is
 * stepped by a subscription of its own. Both report their steps and their end to the listeners,
 * which may then start a flight. The supporter must be set before the first drag, since the camera
 * comes from it.
 */
#include "shop/store/pos/money_mover.h"

#include "engine/input/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/every_update.h"
#include "services/device/haptics.h"
#include "shop/store/pos/money.h"

namespace Pellbrook::ConvenienceStore::Pos {
namespace {

constexpr float FlightLegSeconds = 0.25f;
constexpr float SlideSeconds = 0.15f;
/// The thickness of a bill in a stack, in the stack's space.
constexpr float StackStep = 0.02f;

} // namespace

void MoneyMover::SetCanTouch(bool canTouch) {
    _canTouch = canTouch;
    if (_boxCollider) {
        _boxCollider->SetEnabled(canTouch);
    }
}

void MoneyMover::UpdatePosition() {
    const Ref<Camera> camera = Supporter->GetCamera();
    const Ray ray = camera->ScreenPointToRay(Pointer::Position());
    const Vec3 forward = camera->Object()->Forward();
    const float along = glm::dot(ray.Direction, forward);
    // A ray that runs level with the plane through the bill, or away from it, gives no usable
    // crossing, and zero could not be divided by.
    if (along <= 0) {
        return;
    }
    // The plane passes through the bill and faces along the camera's view: with the bill 10 ahead
    // and `along` at 0.8, `t` is 12.5.
    const float t = glm::dot(Object()->Position() - ray.Origin, forward) / along;
    Object()->SetPosition(ray.At(t));
    const Vec3 local = Object()->LocalPosition();
    Object()->SetLocalPosition({local.x, DragHeight, local.z});
}

void MoneyMover::NotifyDragging() {
    // A listener may end the drag; later ones still hear this step, as they did before it ended.
    for (const Ref<IDraggingListener>& listener : std::vector(DraggingListener)) {
        if (listener) {
            listener->OnDragging();
        }
    }
}

void MoneyMover::NotifyDragEnd() {
    for (const Ref<IDragEndListener>& listener : std::vector(DragEndListener)) {
        if (listener) {
            listener->OnDragEnd();
        }
    }
}

void MoneyMover::OnPointerDown(const PointerEvent& /*event*/) {
    if (!_canTouch) {
        return;
    }
    // A bill on its way back is taken out of the air.
    _flight.Kill();
    _isPointerDragged = true;
    Haptics::Play(HapticPattern::MediumImpact);
    UpdatePosition();
}

void MoneyMover::OnDrag(const PointerEvent& /*event*/) {
    if (!_canTouch || !_isPointerDragged) {
        return;
    }
    UpdatePosition();
    NotifyDragging();
}

void MoneyMover::OnPointerUp(const PointerEvent& /*event*/) {
    if (_canTouch && _isPointerDragged) {
        EndPointerDrag();
    }
    _isPointerDragged = false;
}

void MoneyMover::OnUpdate() {
    // The lift itself may go unseen, as when an ad covers the game; the bill must not stay in the air.
    if (_isPointerDragged && !Pointer::IsHeld()) {
        _isPointerDragged = false;
        if (_canTouch) {
            EndPointerDrag();
        }
    }
}

void MoneyMover::EndPointerDrag() {
    // Cleared before the listeners are told, so that a later lift event or update cannot end the
    // same drag twice.
    _isPointerDragged = false;
    NotifyDragEnd();
}

void MoneyMover::DoManualDrag() {
    Haptics::Play(HapticPattern::MediumImpact);
    UpdateObservable = EveryUpdate(Object()).Subscribe(this, [this] { ManualDragStep(); });
}

void MoneyMover::ManualDragStep() {
    UpdatePosition();
    // Listeners run before the check below, because one may switch touch off when the target is
    // reached, and that ends the drag in this same step.
    NotifyDragging();
    // A press and a lift within one frame are seen as a finger that is no longer held.
    if (_canTouch && Pointer::IsHeld() && !Pointer::WentUp()) {
        return;
    }
    UpdateObservable.Dispose();
    NotifyDragEnd();
}

void MoneyMover::Fly(Vec3 levelTo, Vec3 to, bool isLocal, std::function<void()> callback) {
    const ObjectRef self = Object();
    // Two flights must not pull at the same bill, so a running one ends first.
    _flight.Kill();
    const auto leg = [&](Vec3 goal) {
        return (isLocal ? Tween::LocalMove(self, goal, FlightLegSeconds) : Tween::Move(self, goal, FlightLegSeconds))
            .Eased(Ease::Linear);
    };
    _flight = Sequence(self).Append(leg(levelTo)).Append(leg(to));
    if (callback) {
        _flight.OnComplete(this, std::move(callback));
    }
}

void MoneyMover::MveToPocket(Vec3 pos, std::function<void()> callback) {
    // Keeping the present height makes the first leg level: from (0, 1.2, 0) to (3, 0, 2) the bill
    // passes (3, 1.2, 2), and the two legs take 0.5 seconds.
    Fly({pos.x, Object()->Position().y, pos.z}, pos, false, std::move(callback));
}

void MoneyMover::MveToChangeArea(Vec3 pos, std::function<void()> callback) {
    Fly({pos.x, Object()->LocalPosition().y, pos.z}, pos, true, std::move(callback));
}

void MoneyMover::MoveToStartPosition() {
    Fly({StartPosition.x, Object()->LocalPosition().y, StartPosition.z}, StartPosition, true, {});
}

Task<> MoneyMover::MoveToPayArea(std::vector<Ref<Money>> moneyList, ObjectRef payArea) {
    // All bills change parent before any tween is built, so the local heights read below are in
    // the pay area's space.
    for (auto bill = moneyList.rbegin(); bill != moneyList.rend(); ++bill) {
        (*bill)->Object()->SetParent(payArea, Keep::WorldPose);
    }
    Sequence stacking(payArea);
    for (auto bill = moneyList.rbegin(); bill != moneyList.rend(); ++bill) {
        const ObjectRef self = (*bill)->Object();
        stacking =
            stacking.Append(Tween::LocalMove(self, {0, self->LocalPosition().y, 0}, SlideSeconds).Eased(Ease::Linear));
    }
    const int count = static_cast<int>(moneyList.size());
    for (int index = 0; index < count; ++index) {
        // Three bills get the heights 0.04, 0.02 and 0.
        const float height = StackStep * static_cast<float>(count - 1 - index);
        const Tween settle =
            Tween::LocalMove(moneyList[static_cast<std::size_t>(index)]->Object(), {0, height, 0}, SlideSeconds)
                .Eased(Ease::Linear);
        // The first settling move waits for all the slides, and the others run beside it: three
        // bills take 3 × 0.15 + 0.15 = 0.6 seconds.
        stacking = index == 0 ? stacking.Append(settle) : stacking.Join(settle);
    }
    // With an empty list there is no tween to wait for, only the next step.
    if (count > 0) {
        co_await stacking.AsTask();
    }
    co_await NextStep();
}

} // namespace Pellbrook::ConvenienceStore::Pos
