#pragma once

#include "engine/tween/tween.h"
#include "shop/prepaid/money_pocket.h"

namespace Engine {
class Camera;
}

namespace Pellbrook::ConvenienceStore {
class MoneyDragTutorial;
}

namespace Pellbrook::Prepaid {

class DollarPocket;
class MoveMoney;

struct ReceivedDollarsFields {
    Ref<Camera> _camera;
    /// By bill index, as are the pockets.
    std::array<ObjectTemplate, BillKinds.size()> _prefabs;
    Ref<ConvenienceStore::MoneyDragTutorial> _tutorial;
    std::vector<Ref<DollarPocket>> _pockets;
};

/// The stack of received bills, which go into their pockets one at a time, the largest first.
class ReceivedDollars : public Authored<ReceivedDollarsFields> {
public:
    void Init(const MoneySlots& slots);
    /// Lets the player take bills.
    void SetPlayMode();

    /// Points out the current bill's pocket.
    void ShowTutorial();
    void HideTutorial();

    /// The bill whose turn it is; in the end, the last one. Empty before `Init`.
    Ref<MoveMoney> Current() const { return billAt(Idx); }

private:
    void MoveStart();
    void MoveEnd();
    void HitPocket(Ref<IMoneyPocket> pocket) { Pocket = pocket; }

    Ref<MoveMoney> billAt(std::size_t index) const;
    void addBill(MoneyKind kind);
    void showNext(bool isShown);
    Task<> putAwayAsync(Ref<IMoneyPocket> pocket);

    std::size_t Idx = 0;
    std::vector<Ref<MoveMoney>> MoveMoneyArray;
    /// The one that the current drag has passed over.
    Ref<IMoneyPocket> Pocket;
    Tween _wayBack;
};

} // namespace Pellbrook::Prepaid
