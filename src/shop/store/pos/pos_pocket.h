#pragma once

#include "engine/ui/pointer_handler.h"
#include "shop/store/pos/drag_listeners.h"
#include "shop/store/pos/money_kind.h"
#include "shop/store/pos/touchable.h"

namespace Engine {
class Collider;
}

namespace Pellbrook::ConvenienceStore::Pos {

class ChangeConuter;
class Money;
class PosDisplay;

struct PosPocketFields {
    MoneyKind _kind = MoneyKind::Dollar1;
    /// Where the bills of this pocket rest.
    ObjectRef _moneyPoint;
    Ref<ChangeConuter> _changeCounter;
    Ref<PosDisplay> _display;
    /// The highlight round the pocket.
    ObjectRef _frame;
    Ref<Collider> _collider;
    ObjectRef _tutorialPoint;
};

/// A pocket of the cash drawer, from which the player takes change.
class PosPocket : public Authored<PosPocketFields>,
                  public ITouchable,
                  public IDraggingListener,
                  public IDragEndListener,
                  public PointerHandler {
public:
    /// The bill last taken out of it.
    Ref<Money> MovableMoney;

    bool IsControlled() const override { return _isControlled; }
    void SetControlled(bool isControlled) override { _isControlled = isControlled; }

    void TouchStart(Ref<Camera> camera, Ref<MoneyCreater> creater) override;
    void TouchEnd() override;

    void OnDragging() override;
    void OnDragEnd() override { OnTouchUp.Emit(SelfTouchable()); }
    void OnPointerDown(const PointerEvent& /*event*/) override { OnTouchDown.Emit(SelfTouchable()); }

    static void VisibleFrames(std::span<const Ref<PosPocket>> pockets, bool visible);

private:
    Ref<ITouchable> SelfTouchable() { return {static_cast<ITouchable*>(this), *this}; }

    bool _isControlled = false;
};

} // namespace Pellbrook::ConvenienceStore::Pos
