/*
 * Lays a caption and one dragging hand per bill on a canvas of their own, then gives them all to
 * the tutorial component.
 */
#include "content/ui/bill_drag_hint.h"

#include "core/localization/localization_manager.h"

namespace Pellbrook::Content {

using ConvenienceStore::MoneyDragTutorial;

BillSpots ForEveryBill(const Spot& spot) {
    BillSpots spots;
    spots.fill(spot);
    return spots;
}

Ref<MoneyDragTutorial> BillDragHint(Builder root, const std::string& key, const BillSpots& from, const BillSpots& to,
                                    float captionY) {
    const UiBuilder overlay = OverlayCanvas(root.Child("BillHint"), CanvasOrder::Hint);
    // An empty key means no caption text, and is not looked up.
    MoneyDragTutorial::Fields hint{._tutorialText = HintCaption(overlay, key.empty() ? "" : Localize(key), captionY)};
    // The bill's index pairs its hand with its two spots, so `_figures` may hold no more entries
    // than `BillSpots`.
    for (std::size_t bill = 0; bill < hint._figures.size(); ++bill) {
        hint._figures[bill] = HintHand(overlay, Gesture::Drag, from[bill], to[bill]);
    }
    return overlay.Add<MoneyDragTutorial>(hint);
}

} // namespace Pellbrook::Content
