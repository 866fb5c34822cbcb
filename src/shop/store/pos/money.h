#pragma once

#include "shop/store/pos/drag_listeners.h"
#include "shop/store/pos/money_kind.h"

namespace Pellbrook::ConvenienceStore::Pos {

class MoneyMover;
class TargetSeacher;

struct MoneyFields {
    ObjectRef _self;
    MoneyKind _kind = MoneyKind::Dollar1;
    Ref<MoneyMover> _moneyMover;
    Ref<TargetSeacher> _targetSeacher;
};

/// One bill at the till. It starts untouchable; whoever makes it touchable gives it its camera.
class Money : public Authored<MoneyFields>, public IDraggingListener, public IDragEndListener, public IDragSupporter {
public:
    Ref<Camera> MainCamera;

    MoneyKind Kind() const { return _kind; }
    Ref<MoneyMover> Mover() const { return _moneyMover; }
    Ref<TargetSeacher> Searcher() const { return _targetSeacher; }

    /// Makes the bill hear its own drag, first of all listeners.
    void Initialize();

    void OnDragging() override;
    /// Unless it has found its target, it flies back.
    void OnDragEnd() override;
    Ref<Camera> GetCamera() override { return MainCamera; }

    /// At once, not at the end of the frame: it leaves the hierarchy now.
    void Remove();

private:
    void OnCreate() override { Initialize(); }

    bool _isInitialized = false;
};

} // namespace Pellbrook::ConvenienceStore::Pos
