#pragma once

#include "shop/store/pos/pos_mode.h"

namespace Pellbrook {
class ConvenienceStoreData;
}

namespace Pellbrook::ConvenienceStore::Pos {

struct PosSystemFields {
    PosView _view;
    AdditionalFeatures _features;
    /// Shown only while change is given.
    ObjectRef _changeDirection;
};

/// The till: started in a mode, played with the customer at it, and stopped.
class PosSystem : public Authored<PosSystemFields> {
public:
    /// Makes a new mode; nothing for a mode that the till has not.
    void Init(PosMode mode, const ConvenienceStoreData& data, Ref<MoneyDragTutorial> tutorial);
    /// Needs a mode.
    void Play(Ref<CustomerActor> customer);
    /// Ends the mode and forgets it, so that a finished mode is not taken for the next one.
    void Stop();

    bool IsComplete() const { return _controller && _controller->IsComplete(); }
    const PosModeBase* PosController() const { return _controller.get(); }

private:
    std::unique_ptr<PosModeBase> _controller;
};

} // namespace Pellbrook::ConvenienceStore::Pos
