/*
 * Ties one bill to its mover and its searcher. Each drag step searches under the bill, and a
 * release with no target found sends it back to its start position. Both helpers are given the
 * bill as their supporter.
 */
#include "shop/store/pos/money.h"

#include "shop/store/pos/money_mover.h"
#include "shop/store/pos/target_seacher.h"

namespace Pellbrook::ConvenienceStore::Pos {

void Money::Initialize() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    // Joining the lists at creation puts the bill ahead of a pocket that joins later, so
    // `IsCollect` is up to date when the pocket reads it.
    _moneyMover->DraggingListener.emplace_back(static_cast<IDraggingListener*>(this), *this);
    _moneyMover->DragEndListener.emplace_back(static_cast<IDragEndListener*>(this), *this);
    const Ref<IDragSupporter> supporter(static_cast<IDragSupporter*>(this), *this);
    _moneyMover->Supporter = supporter;
    _targetSeacher->Supporter = supporter;
    _moneyMover->SetCanTouch(false);
}

void Money::OnDragging() {
    _targetSeacher->Search();
}

void Money::OnDragEnd() {
    if (!_targetSeacher->IsCollect) {
        _moneyMover->MoveToStartPosition();
    }
}

void Money::Remove() {
    Object()->SetActive(false);
    Object()->Destroy();
}

} // namespace Pellbrook::ConvenienceStore::Pos
