/*
 * Drives an outline's scale with one reusable tween, made at creation, which the other methods
 * need. Select plays it towards the authored scale, Deselect runs it back to the enlarged start.
 */
#include "shop/sorting/sorting_item_skeleton.h"

namespace Pellbrook::Sorting {

void SortingItemSkeleton::OnCreate() {
    // A from-tween: it starts enlarged and settles on the authored scale.
    const Vec3 authored = Object()->LocalScale();
    // An authored scale of 1 starts at 1.8.
    Object()->SetLocalScale(authored * (1 + EmphasisScale));
    _emphasisTween = Tween::Scale(Object(), authored, EmphasisSeconds).Eased(Ease::OutBack).Reusable().Paused();
    _emphasisTween->Rewind();
}

void SortingItemSkeleton::Show() {
    _emphasisTween->Rewind();
    Object()->SetActive(true);
}

void SortingItemSkeleton::Hide() {
    Object()->SetActive(false);
    // Drops a half-played emphasis, so that none of it is left for the next showing.
    _emphasisTween->Rewind();
}

void SortingItemSkeleton::Select() {
    _emphasisTween->Play();
}

void SortingItemSkeleton::Deselect() {
    _emphasisTween->PlayBackwards();
}

} // namespace Pellbrook::Sorting
