#include "shop/prepaid/move_money.h"

#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "services/device/haptics.h"
#include "shop/prepaid/bill_motion.h"

namespace Pellbrook::Prepaid {
namespace {

/// Added to the direction of the ray that looks for the pocket.
const Vec3 SearchLift{0, 0.1f, 0};

} // namespace

void MoveMoney::SetCanMove(bool canMove) {
    _canMove = canMove;
    Object()->SetActive(canMove);
}

void MoveMoney::OnPointerDown(const PointerEvent& /*event*/) {
    if (!CanPlaying || !_canMove) {
        return;
    }
    Haptics::Play(HapticPattern::MediumImpact);
    FollowPointer(Object(), MoveCamera, DragHeight);
    IsDragging = true;
    OnMoveStart.Emit();
}

void MoveMoney::OnDrag(const PointerEvent& /*event*/) {
    if (IsDragging) {
        FollowPointer(Object(), MoveCamera, DragHeight);
    }
}

void MoveMoney::OnUpdate() {
    if (IsDragging) {
        // One step brings the bill only part of the way, so it goes on catching up with a finger at rest.
        FollowPointer(Object(), MoveCamera, DragHeight);
        searchPocket();
    }
}

void MoveMoney::OnPointerUp(const PointerEvent& /*event*/) {
    if (!IsDragging) {
        return;
    }
    // A flick may reach the pocket in the very frame in which it ends.
    searchPocket();
    IsDragging = false;
    OnMoveEnd.Emit();
}

void MoveMoney::searchPocket() {
    const Ray sight = MoveCamera->ScreenPointToRay(Pointer::Position());
    const Ray lifted{sight.Origin, Normalized(sight.Direction + SearchLift)};
    std::array<RayHit, DropSearchHits> buffer;
    for (const RayHit& hit : Physics::RaycastInto(buffer, lifted, DropSearchReach)) {
        if (const Ref<IMoneyPocket> pocket = hit.Object->Get<IMoneyPocket>(); pocket && pocket->IsMatch(Kind)) {
            OnHitPocket.Emit(pocket);
            return;
        }
    }
}

} // namespace Pellbrook::Prepaid
