#pragma once

#include "engine/ui/pointer_handler.h"
#include "shop/change/change_pocket.h"
#include "shop/change/touch_director.h"

namespace Pellbrook::Change {

class ChangeMoney;

struct ChangeDollarPocketFields {
    MoneyKind _kind = MoneyKind::Dollar1;
    /// The top bill, of which the player takes copies. It has the same parent as the pocket.
    ObjectRef _dollar;
};

/// An endless stack of one kind of bill.
class ChangeDollarPocket : public Authored<ChangeDollarPocketFields>,
                           public IChangePocket,
                           public ITouchable,
                           public PointerHandler {
public:
    /// Set by the register.
    Ref<IChangeChecker> ChangeChecker;
    /// The tray that the dragged bill has passed over while it was not too much.
    Ref<ChangeMoney> TargetPoint;

    Vec3 WorldPosition() const override { return _worldPosition; }
    MoneyKind Kind() const override { return _kind; }
    bool IsMatch(MoneyKind kind) const override { return kind == _kind; }
    bool CanExchange(MoneyKind kind) const override { return !Prepaid::IsCoin(kind) && _kind < kind; }

    // The stack never changes, and takes no notice of a bill that hovers over it.
    void Add() override {}
    void Add(MoneyKind /*kind*/) override {}
    void Remove() override {}
    void ShowCorrect() override {}
    void ShowMistake() override {}

    void TouchStart(Ref<Camera> camera) override;
    void TouchEnd() override;

    void OnPointerDown(const PointerEvent& /*event*/) override { OnTouchDown.Emit(); }

private:
    void OnFirstFrame() override { _worldPosition = _dollar->Position(); }

    void letGo();

    Vec3 _worldPosition;
    ObjectRef MoveObject;
};

} // namespace Pellbrook::Change
