#pragma once

#include "shop/change/change_pocket.h"

namespace Engine {
class Camera;
}

namespace Pellbrook::Change {

class ChangeMoney;

/// Makes a bill taken from a pocket follow the finger, and reports what it is over.
class MoveMoney : public Component {
public:
    /// In its parent's units.
    static constexpr float DragHeight = 0.62f;

    Subject<Ref<IChangePocket>> OnHitPocket;
    Subject<Ref<ChangeMoney>> OnHitChangePoint;
    Subject<> OnMoveEnd;

    /// From now on, until the finger is no longer down.
    void StartCheckMove(Ref<Camera> camera, MoneyKind kind);

private:
    void follow();
    void searchDropTarget();
    void hoverOver(Ref<IChangePocket> pocket);

    Ref<Camera> MoveCamera;
    MoneyKind Kind = MoneyKind::Dollar1;
    Subscription UpdateObservable;
};

} // namespace Pellbrook::Change
