/*
 * Passes touches on to the registered touchables, and starts a new one only while none of them is
 * under control.
 */
#include "shop/store/pos/touch_director.h"

namespace Pellbrook::ConvenienceStore::Pos {

void TouchDirector::Add(std::span<const Ref<ITouchable>> touchables) {
    for (const Ref<ITouchable>& touchable : touchables) {
        _touchables.push_back(touchable);
        touchable->OnTouchDown.Subscribe(this, [this](Ref<ITouchable> touched) { CheckTouchable(touched); });
        touchable->OnTouchUp.Subscribe(this, [](Ref<ITouchable> released) { ReleaseTouchable(released); });
    }
}

bool TouchDirector::IsAnyControlled() const {
    return std::ranges::any_of(_touchables, [](const Ref<ITouchable>& touchable) { return touchable->IsControlled(); });
}

void TouchDirector::CheckTouchable(Ref<ITouchable> touchable) {
    // CanTouch holds back only the start; a release is passed on even after it has been turned
    // off, so a drag under way can still end.
    if (CanTouch && !touchable->IsControlled() && !IsAnyControlled()) {
        touchable->TouchStart(_camera, _creater);
    }
}

} // namespace Pellbrook::ConvenienceStore::Pos
