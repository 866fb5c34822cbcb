/*
 * Moves a dragged bill with the pointer on every update and looks for what lies under it. A tray
 * or an exchangeable pocket is reported through events, and the end of the hold through OnMoveEnd.
 * The object that started the drag decides where the bill goes.
 */
#include "shop/change/move_money.h"

#include "engine/input/pointer.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/every_update.h"
#include "services/device/haptics.h"
#include "shop/change/change_money.h"
#include "shop/prepaid/bill_motion.h"

namespace Pellbrook::Change {
namespace {

/// Added to the origin of the ray that looks for the tray.
const Vec3 SearchLift{0, 0.025f, 0};

} // namespace

void MoveMoney::StartCheckMove(Ref<Camera> camera, MoneyKind kind) {
    Haptics::Play(HapticPattern::MediumImpact);
    MoveCamera = camera;
    Kind = kind;
    UpdateObservable = EveryUpdate(Object()).Subscribe(this, [this] { follow(); });
}

void MoveMoney::follow() {
    Prepaid::FollowPointer(Object(), MoveCamera, DragHeight);
    // Searched before the release is checked, so a tray reached in the very last update is still
    // reported ahead of OnMoveEnd.
    searchDropTarget();
    // The lift itself may go unseen, as when an ad covers the game.
    if (Pointer::WentUp() || !Pointer::IsHeld()) {
        // Ends the updates first, so that listeners to OnMoveEnd can take over the bill without it
        // being pulled back to the pointer.
        UpdateObservable.Dispose();
        OnMoveEnd.Emit();
    }
}

void MoveMoney::searchDropTarget() {
    const Ray sight = MoveCamera->ScreenPointToRay(Pointer::Position());
    const Ray lifted{sight.Origin + SearchLift, sight.Direction};
    std::array<RayHit, Prepaid::DropSearchHits> buffer;
    // Hits with neither a tray nor a pocket are skipped; the first that has one ends the search,
    // so one update reports at most one target.
    for (const RayHit& hit : Physics::RaycastInto(buffer, lifted, Prepaid::DropSearchReach)) {
        if (const Ref<ChangeMoney> tray = hit.Object->Get<ChangeMoney>()) {
            OnHitChangePoint.Emit(tray);
            return;
        }
        if (const Ref<IChangePocket> pocket = hit.Object->Get<IChangePocket>()) {
            hoverOver(pocket);
            return;
        }
    }
}

void MoveMoney::hoverOver(Ref<IChangePocket> pocket) {
    // A $50 bill over the $1 pocket counts as correct and a $1 bill over the $50 pocket as a
    // mistake. Over its own pocket a bill gets neither, since putting it back is no error.
    if (pocket->CanExchange(Kind)) {
        pocket->ShowCorrect();
        OnHitPocket.Emit(pocket);
    } else if (!pocket->IsMatch(Kind)) {
        pocket->ShowMistake();
    }
}

} // namespace Pellbrook::Change
