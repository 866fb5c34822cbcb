#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
}

namespace Pellbrook::Change {

/// A pocket as the touch director sees it.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    Subject<> OnTouchDown;
    Subject<> OnTouchUp;
    /// A bill of its own is being dragged, or is flying.
    bool IsControlled = false;

    virtual void TouchStart(Ref<Camera> camera) = 0;
    virtual void TouchEnd() = 0;
};

/// Lets one touchable at a time have the finger.
class TouchDirector : public Owner {
public:
    explicit TouchDirector(Ref<Camera> camera) : _camera(camera) {}

    void Add(const std::vector<Ref<ITouchable>>& touchables);

private:
    void CheckTouchable(Ref<ITouchable> touchable);
    static void ReleaseTouchable(Ref<ITouchable> touchable) { touchable->TouchEnd(); }

    Ref<Camera> _camera;
    std::vector<Ref<ITouchable>> _touchables;
};

} // namespace Pellbrook::Change
