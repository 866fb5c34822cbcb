/*
 * Moves an article by tweens, first to the scan area and later away, after taking its body out of
 * the physics simulation.
 */
#include "shop/store/scan/item.h"

#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "shop/store/scan/barcode.h"

namespace Pellbrook::ConvenienceStore {

void Item::MoveToScanArea(Vec3 scanArea, std::function<void()> callback) {
    holdStill();
    Sequence(this)
        .Append(Tween::LocalEuler(Object(), _barCodeAngle, TurnSeconds).Eased(Ease::Linear))
        .Append(Tween::LocalMove(Object(), scanArea + _offsetPosition, ArriveSeconds).Eased(Ease::Linear))
        .OnComplete(this, std::move(callback));
}

void Item::MoveToTrashArea(Vec3 trashArea) {
    holdStill();
    trashAsync(trashArea).Forget();
}

void Item::EnableScan() {
    _barCode->SetCanScan(true);
}

void Item::UseGravity() {
    _rigidbody->SetUsesGravity(true);
}

void Item::holdStill() {
    // A kinematic body is not pushed by forces or gravity, which would otherwise pull against the
    // tweens.
    _rigidbody->SetKinematic(true);
}

Task<> Item::trashAsync(Vec3 trashArea) {
    co_await Delay(TrashDelaySeconds);
    // This target is a point of the world, unlike the one in MoveToScanArea, which is local to the
    // parent.
    co_await Tween::Move(Object(), trashArea, TrashSeconds).Eased(Ease::Linear);
    _model->SetActive(false);
}

} // namespace Pellbrook::ConvenienceStore
