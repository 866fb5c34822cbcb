#pragma once

#include "shop/store/inner/inner_game.h"
#include "shop/store/pos/pos_mode.h"

namespace Engine {
class CanvasGroup;
}

namespace Pellbrook {
class Emotion;
}

namespace Pellbrook::ConvenienceStore {
class CustomerActor;
class MoneyDragTutorial;
} // namespace Pellbrook::ConvenienceStore

namespace Pellbrook::ConvenienceStore::Pos {
class PosSystem;
}

// The two small games of the shop that are played at the till.

namespace Pellbrook::ConvenienceStore::Inner {

struct TillGameFields {
    Ref<CustomerActor> _actor;
    /// The scanner that the scanning game leaves out.
    ObjectRef _barcodeScanner;
    ObjectRef _blocker;
    Ref<Pos::PosSystem> _pos;
    Ref<MoneyDragTutorial> _tutorial;
    /// Over the customer at the end of the change.
    Ref<Emotion> _emotion;
    ObjectRef _changeDirection;
    /// Marks the change area; the change game alone reads it.
    Ref<CanvasGroup> _changeAreaMark;
};

/// The customer walks up to the till, and it runs in one mode until that is complete.
class TillGame : public Authored<TillGameFields, InnerGame> {
protected:
    void OnStartState() override;
    void OnPlayState() override;

    virtual Pos::PosMode Mode() const = 0;

private:
    Task<> PlayAsync();
    void RunPosSystem();
};

/// The customer hands over bills, and the player puts them away.
class PaymentGame : public TillGame {
protected:
    Pos::PosMode Mode() const override { return Pos::PosMode::Pay; }
    void OnSuccessState() override { GameEnd(true); }
};

/// The player lays out the change, and the customer smiles.
class ChangeGame : public TillGame {
protected:
    Pos::PosMode Mode() const override { return Pos::PosMode::Change; }
    void OnSuccessState() override;
};

} // namespace Pellbrook::ConvenienceStore::Inner
