#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer_handler.h"
#include "shop/store/pos/drag_listeners.h"

namespace Engine {
class BoxCollider;
}

namespace Pellbrook::ConvenienceStore::Pos {

class Money;

struct MoneyMoverFields {
    /// Enabled exactly while the bill takes touches.
    Ref<BoxCollider> _boxCollider;
};

/// Moves one bill: under the finger, and on its flights.
class MoneyMover : public Authored<MoneyMoverFields>, public PointerHandler {
public:
    /// The height of a dragged bill, in its parent's space.
    static constexpr float DragHeight = 1.2f;

    std::vector<Ref<IDraggingListener>> DraggingListener;
    std::vector<Ref<IDragEndListener>> DragEndListener;
    Ref<IDragSupporter> Supporter;

    /// Where a released bill flies back to, in its parent's space.
    Vec3 StartPosition;

    bool CanTouch() const { return _canTouch; }
    void SetCanTouch(bool canTouch);
    ObjectRef Self() const { return Object(); }
    /// Takes where the bill lies now as the place to return to.
    void ResetStartPosition() { StartPosition = Object()->LocalPosition(); }

    /// Makes the bill follow a finger that is already down, until it is lifted or the bill has reached its target.
    void DoManualDrag();

    /// To a point of the world, sliding level and then dropping.
    void MveToPocket(Vec3 pos, std::function<void()> callback);
    /// The same to a point in the bill's parent's space.
    void MveToChangeArea(Vec3 pos, std::function<void()> callback);
    /// Back to `StartPosition`. The bill stays touchable, and taking it on the way ends the flight.
    void MoveToStartPosition();

    /// Slides the bills one after another over the pay point and stacks them there, the first of the list on top.
    static Task<> MoveToPayArea(std::vector<Ref<Money>> moneyList, ObjectRef payArea);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override { ResetStartPosition(); }
    void OnUpdate() override;

    void UpdatePosition();
    void NotifyDragging();
    void NotifyDragEnd();
    void ManualDragStep();
    void EndPointerDrag();
    void Fly(Vec3 levelTo, Vec3 to, bool isLocal, std::function<void()> callback);

    bool _canTouch = false;
    bool _isPointerDragged = false;
    Subscription UpdateObservable;
    Tween _flight;
};

} // namespace Pellbrook::ConvenienceStore::Pos
