/*
 * Takes a bill out of a pocket and follows it to the change area. `TouchStart` makes the bill and
 * begins its drag; the end of the drag only emits `OnTouchUp`, and `TouchEnd` then decides what
 * becomes of the bill. The pocket stays controlled from the start until the bill has missed, been
 * refused or landed.
 */
#include "shop/store/pos/pos_pocket.h"

#include "shop/store/pos/change_conuter.h"
#include "shop/store/pos/money.h"
#include "shop/store/pos/money_creater.h"
#include "shop/store/pos/money_mover.h"
#include "shop/store/pos/pos_display.h"
#include "shop/store/pos/target_seacher.h"

namespace Pellbrook::ConvenienceStore::Pos {
namespace {

const Vec3 LyingAngles{0, 90, 0};

} // namespace

void PosPocket::TouchStart(Ref<Camera> camera, Ref<MoneyCreater> creater) {
    _isControlled = true;
    // `_kind` must be a bill kind, since for others the result is empty and is used on the next
    // line.
    MovableMoney = creater->Create(_kind);
    const ObjectRef bill = MovableMoney->Object();
    // Hidden until it is placed and set up, so that it is not seen where it was made.
    bill->SetActive(false);

    MovableMoney->MainCamera = camera;
    bill->SetParent(_changeCounter->Self(), Keep::WorldPose);
    bill->SetLocalEuler(LyingAngles);
    bill->SetLocalScale(1);
    bill->SetPosition(_moneyPoint->Position());

    const Ref<MoneyMover> mover = MovableMoney->Mover();
    mover->SetCanTouch(true);
    // Must follow the placing above, or a refused bill would fly back to the wrong spot.
    mover->ResetStartPosition();
    mover->DraggingListener.emplace_back(static_cast<IDraggingListener*>(this), *this);
    mover->DragEndListener.emplace_back(static_cast<IDragEndListener*>(this), *this);

    mover->DoManualDrag();
    MovableMoney->Searcher()->Target = PutTarget::ChangeArea;
    bill->SetActive(true);
}

void PosPocket::OnDragging() {
    if (MovableMoney && MovableMoney->Searcher()->IsCollect) {
        // With touch off, the mover's manual drag ends in the same step, without waiting for the
        // finger to lift.
        MovableMoney->Mover()->SetCanTouch(false);
    }
}

void PosPocket::TouchEnd() {
    const Ref<Money> bill = MovableMoney;
    if (!bill) {
        _isControlled = false;
        return;
    }
    const Ref<MoneyMover> mover = bill->Mover();
    // Whatever becomes of it, this bill has had its one drag: one that missed is not to be taken again, or it would
    // be counted a second time.
    mover->SetCanTouch(false);
    if (!bill->Searcher()->IsCollect) {
        _isControlled = false;
        return;
    }
    // The bill did find its target, so its own drag end has not sent it back; a refusal must do
    // that here.
    if (!_changeCounter->CanPutMoney(_kind)) {
        mover->MoveToStartPosition();
        _isControlled = false;
        return;
    }
    // Counter and display change only on landing.
    mover->MveToChangeArea(_changeCounter->GetPutPosition(), [this] {
        _changeCounter->PutMoney(_kind);
        _display->SubtractMoney(_kind);
        _isControlled = false;
    });
}

void PosPocket::VisibleFrames(std::span<const Ref<PosPocket>> pockets, bool visible) {
    for (const Ref<PosPocket>& pocket : pockets) {
        pocket->_frame->SetActive(visible);
    }
}

} // namespace Pellbrook::ConvenienceStore::Pos
