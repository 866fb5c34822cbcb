#pragma once

#include "core/game.h"
#include "engine/physics/physics.h"
#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"

namespace Engine {
class PointerTrigger;
}

namespace Pellbrook::Sorting {

class SortingItem;
class SortingItemSkeleton;

struct SortingPositionFields {
    /// The position's pick area.
    Ref<Collider> _collider;
    Ref<PointerTrigger> _eventTrigger;
    Ref<SortingItemSkeleton> _skeleton;
};

/// One place on a row, holding at most one item.
class SortingPosition : public Authored<SortingPositionFields> {
public:
    /// Reach of the position's ray and sphere tests.
    static constexpr float MaxDistance = 10;
    static constexpr std::size_t HitBufferSize = 8;

    Ref<SortingItem> Item() const { return _item; }
    bool IsFilled() const { return static_cast<bool>(_item); }

    /// Replaces whatever stands here by an instance of `item`, or by nothing.
    void Initialize(const ObjectTemplate& item);
    /// `item` may be empty; it is placed here at once.
    void SetItem(Ref<SortingItem> item);
    /// Takes `item` in and slides it home.
    Tween SetItemTween(Ref<SortingItem> item, float seconds);

    bool Raycast(const Ray& ray) const;
    bool Spherecast(const Ray& ray, float radius);

    void ShowSkeletonIfEmpty();
    void HideSkeleton();
    void SelectSkeleton();
    void DeselectSkeleton();

    Observable<Ref<SortingPosition>> OnPointerDownAsObservable();
    Observable<Ref<SortingPosition>> OnPointerClickAsObservable();
    Observable<Ref<SortingPosition>> OnBeginDragAsObservable();
    Observable<Ref<SortingPosition>> OnDragAsObservable();

private:
    void OnCreate() override;
    void resetItem();

    Ref<SortingItem> _item;
    std::array<RayHit, HitBufferSize> _raycastHits{};
    Subject<Ref<SortingPosition>> _pointerDown;
    Subject<Ref<SortingPosition>> _pointerClick;
    Subject<Ref<SortingPosition>> _beginDrag;
    Subject<Ref<SortingPosition>> _drag;
};

} // namespace Pellbrook::Sorting
