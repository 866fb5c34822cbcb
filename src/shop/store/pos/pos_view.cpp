/*
 * Shows or hides the change area by its alpha alone, without deactivating its object.
 */
#include "shop/store/pos/pos_view.h"

#include "engine/ui/canvas_group.h"

namespace Pellbrook::ConvenienceStore::Pos {

void PosView::ChangeAreaOn() const {
    _changeArea->SetAlpha(1);
}

void PosView::ChangeAreaOff() const {
    _changeArea->SetAlpha(0);
}

} // namespace Pellbrook::ConvenienceStore::Pos
