/*
 * Passes a press on to the pressed touchable only while no registered touchable has `IsControlled`
 * set, but passes a release on unchecked. The pressed one is checked too, so pressing it again
 * meanwhile starts nothing.
 */
#include "shop/change/touch_director.h"

namespace Pellbrook::Change {

void TouchDirector::Add(const std::vector<Ref<ITouchable>>& touchables) {
    for (const Ref<ITouchable>& touchable : touchables) {
        _touchables.push_back(touchable);
        touchable->OnTouchDown.Subscribe(this, [this, touchable] { CheckTouchable(touchable); });
        touchable->OnTouchUp.Subscribe(this, [touchable] { ReleaseTouchable(touchable); });
    }
}

void TouchDirector::CheckTouchable(Ref<ITouchable> touchable) {
    if (std::ranges::none_of(_touchables, [](const Ref<ITouchable>& other) { return other->IsControlled; })) {
        touchable->TouchStart(_camera);
    }
}

} // namespace Pellbrook::Change
