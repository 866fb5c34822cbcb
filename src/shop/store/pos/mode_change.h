#pragma once

#include "shop/store/pos/pos_mode.h"
#include "shop/store/pos/touch_director.h"

namespace Pellbrook {
class ConvenienceStoreData;
}

namespace Pellbrook::ConvenienceStore::Pos {

/// The player takes bills out of the pockets and lays the change on the counter.
class ModeChange : public PosModeBase {
public:
    ModeChange(PosView view, AdditionalFeatures features, Ref<MoneyDragTutorial> tutorial,
               const ConvenienceStoreData& data);

    /// The change due, in dollars.
    int ChangeMoney = 0;
    std::unique_ptr<TouchDirector> TouchPockets;

    /// The figure of the bill to take next for the change still due; none when nothing is due.
    static std::optional<int> HintFor(int due);

private:
    void OnStart() override;
    Task<> PlayRoutine() override;
    void ShowHint();
    bool IsChangeLaidOut() const;
};

} // namespace Pellbrook::ConvenienceStore::Pos
