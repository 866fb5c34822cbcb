#pragma once

#include "engine/ui/pointer_handler.h"
#include "shop/prepaid/money_pocket.h"

namespace Pellbrook::Prepaid {

/// Lets the player drag a received bill, and reports when it is over its own pocket.
class MoveMoney : public Component, public PointerHandler {
public:
    /// In its parent's units.
    static constexpr float DragHeight = 2;

    Subject<> OnMoveStart;
    Subject<> OnMoveEnd;
    Subject<Ref<IMoneyPocket>> OnHitPocket;

    /// The level is being played, and the bill is not on its way into a pocket.
    bool CanPlaying = false;
    MoneyKind Kind = MoneyKind::Dollar1;
    Ref<Camera> MoveCamera;

    /// It is the bill whose turn it is.
    bool CanMove() const { return _canMove; }
    /// Also shows or hides it.
    void SetCanMove(bool canMove);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    void searchPocket();

    bool _canMove = false;
    bool IsDragging = false;
};

} // namespace Pellbrook::Prepaid
