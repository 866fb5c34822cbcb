/*
 * Keeps the link between one place and the item standing on it, and passes the place's pointer
 * events on with the place itself as the value. Items become children of the place and rest at its
 * local origin. Taking an item in does not clear the place it came from; the caller does that with
 * an empty SetItem there.
 */
#include "shop/sorting/sorting_position.h"

#include "engine/physics/collider.h"
#include "engine/ui/pointer_trigger.h"
#include "shop/sorting/sorting_item.h"
#include "shop/sorting/sorting_item_skeleton.h"

namespace Pellbrook::Sorting {

void SortingPosition::OnCreate() {
    const Ref<SortingPosition> self = this;
    _eventTrigger->Pressed.Subscribe(this, [this, self](const PointerEvent&) { _pointerDown.Emit(self); });
    _eventTrigger->Clicked.Subscribe(this, [this, self](const PointerEvent&) { _pointerClick.Emit(self); });
    _eventTrigger->DragBegan.Subscribe(this, [this, self](const PointerEvent&) { _beginDrag.Emit(self); });
    _eventTrigger->Dragged.Subscribe(this, [this, self](const PointerEvent&) { _drag.Emit(self); });
}

void SortingPosition::Initialize(const ObjectTemplate& item) {
    // The link is cleared even when the new template is empty, so the place then counts as empty
    // and does not point at a destroyed object.
    if (_item) {
        _item->Object()->Destroy();
        _item = {};
    }
    if (item) {
        _item = item.Instantiate(Object())->Get<SortingItem>();
    }
}

void SortingPosition::SetItem(Ref<SortingItem> item) {
    _item = item;
    if (_item) {
        _item->Object()->SetParent(Object(), Keep::LocalPose);
        resetItem();
    }
}

Tween SortingPosition::SetItemTween(Ref<SortingItem> item, float seconds) {
    if (!item) {
        Raise("Value cannot be null. Parameter name: item");
    }
    _item = item;
    // Keeping the world pose lets the slide start where the item is now. The place already counts
    // as filled while the item is still moving.
    _item->Object()->SetParent(Object(), Keep::WorldPose);
    // The tween moves only the position; the rotation is set straight at the end, on whatever item
    // the place holds by then.
    return Tween::LocalMove(_item->Object(), Vec3(0), seconds).OnComplete(this, [this] { resetItem(); });
}

void SortingPosition::resetItem() {
    if (_item) {
        _item->Object()->SetLocalPosition(Vec3(0));
        _item->Object()->SetLocalRotation({});
    }
}

bool SortingPosition::Raycast(const Ray& ray) const {
    return _collider->Raycast(ray, MaxDistance).has_value();
}

bool SortingPosition::Spherecast(const Ray& ray, float radius) {
    _raycastHits = {};
    const std::span<RayHit> hits = Physics::SphereCastInto(_raycastHits, ray, radius, MaxDistance);
    // Any hit on this collider counts, not just the nearest, so another collider in front does not
    // hide the place.
    return std::ranges::any_of(hits, [&](const RayHit& hit) { return hit.Collider == _collider; });
}

void SortingPosition::ShowSkeletonIfEmpty() {
    // A filled place leaves its skeleton as it is; this does not hide one already shown.
    if (!IsFilled()) {
        _skeleton->Show();
    }
}

void SortingPosition::HideSkeleton() {
    _skeleton->Hide();
}

void SortingPosition::SelectSkeleton() {
    _skeleton->Select();
}

void SortingPosition::DeselectSkeleton() {
    _skeleton->Deselect();
}

Observable<Ref<SortingPosition>> SortingPosition::OnPointerDownAsObservable() {
    return _pointerDown;
}

Observable<Ref<SortingPosition>> SortingPosition::OnPointerClickAsObservable() {
    return _pointerClick;
}

Observable<Ref<SortingPosition>> SortingPosition::OnBeginDragAsObservable() {
    return _beginDrag;
}

Observable<Ref<SortingPosition>> SortingPosition::OnDragAsObservable() {
    return _drag;
}

} // namespace Pellbrook::Sorting
