#pragma once

#include "core/game.h"

namespace Engine {
class CanvasGroup;
}

namespace Pellbrook::ConvenienceStore {
class CVSCam;
}

namespace Pellbrook::ConvenienceStore::Pos {

class ChangeConuter;
class MoneyCreater;
class PosDisplay;
class PosPocket;

/// What the till's modes work with in its scene.
struct PosView {
    /// Its every-frame stream drives the modes.
    ObjectRef _root;
    Ref<CVSCam> _cvsCam;
    Ref<PosDisplay> _display;
    Ref<ChangeConuter> _changeConuter;
    /// Shows or hides the change area.
    Ref<CanvasGroup> _changeArea;
    Ref<CanvasGroup> _payArea;
    /// Where the customer's bills appear.
    ObjectRef _changePoint;
    /// Where they are stacked, to be taken.
    ObjectRef _payPoint;
    /// One for each bill kind, in the order of `MoneyKind`.
    std::array<Ref<PosPocket>, 5> _pockets;

    ObjectRef Root() const { return _root; }
    Ref<CVSCam> Cam() const { return _cvsCam; }
    Ref<PosDisplay> Display() const { return _display; }
    Ref<ChangeConuter> ChangeConuter() const { return _changeConuter; }
    ObjectRef ChangePoint() const { return _changePoint; }
    ObjectRef PayPoint() const { return _payPoint; }
    std::span<const Ref<PosPocket>> Pockets() const { return _pockets; }

    void ChangeAreaOn() const;
    void ChangeAreaOff() const;
};

/// The till's other helpers.
struct AdditionalFeatures {
    Ref<MoneyCreater> _moneyCreater;

    Ref<MoneyCreater> MoneyCreater() const { return _moneyCreater; }
};

} // namespace Pellbrook::ConvenienceStore::Pos
