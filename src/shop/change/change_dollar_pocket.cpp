/*
 * Lets the player drag copies of the top bill. TouchStart makes the copy and has MoveMoney move
 * it; TouchEnd gives it to the tray or sends it back. MoveObject and TargetPoint belong to one
 * drag and are cleared by letGo.
 */
#include "shop/change/change_dollar_pocket.h"

#include "shop/change/change_money.h"
#include "shop/change/move_money.h"
#include "shop/prepaid/bill_motion.h"

namespace Pellbrook::Change {
namespace {

/// In the units of the pocket's parent.
constexpr float PickUpHeight = 0.5f;

} // namespace

void ChangeDollarPocket::TouchStart(Ref<Camera> camera) {
    IsControlled = true;
    MoveObject = _dollar->Copy(Object()->Parent());
    MoveObject->Name = "move_money";
    MoveObject->SetLocalPosition({_dollar->LocalPosition().x, PickUpHeight, _dollar->LocalPosition().z});

    const Ref<MoveMoney> move = MoveObject->Add<MoveMoney>();
    move->StartCheckMove(camera, _kind);
    move->OnHitChangePoint.Subscribe(this, [this](Ref<ChangeMoney> tray) {
        // Judged while the bill is over the tray. Moving off again does not clear the target, so a
        // later release still lands there.
        if (!ChangeChecker->IsOverAmount(_kind)) {
            TargetPoint = tray;
        }
    });
    move->OnMoveEnd.Subscribe(this, [this] { OnTouchUp.Emit(); });
}

void ChangeDollarPocket::TouchEnd() {
    if (TargetPoint) {
        TargetPoint->Put(_kind, MoveObject, [this] { letGo(); });
        return;
    }
    Prepaid::FlyToPocket(MoveObject, _worldPosition).OnComplete(this, [this] {
        // Must come before letGo, which drops the reference to the copy.
        MoveObject->Destroy();
        letGo();
    });
}

void ChangeDollarPocket::letGo() {
    IsControlled = false;
    MoveObject = {};
    TargetPoint = {};
}

} // namespace Pellbrook::Change
