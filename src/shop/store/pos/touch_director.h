#pragma once

#include "shop/store/pos/touchable.h"

namespace Pellbrook::ConvenienceStore::Pos {

/// Lets the player take a bill out of one pocket at a time.
class TouchDirector : public Owner {
public:
    TouchDirector(Ref<Camera> camera, Ref<MoneyCreater> creater) : _creater(creater), _camera(camera) {}

    bool CanTouch = false;

    void Add(std::span<const Ref<ITouchable>> touchables);
    bool IsAnyControlled() const;

private:
    void CheckTouchable(Ref<ITouchable> touchable);
    static void ReleaseTouchable(Ref<ITouchable> touchable) { touchable->TouchEnd(); }

    Ref<MoneyCreater> _creater;
    Ref<Camera> _camera;
    std::vector<Ref<ITouchable>> _touchables;
};

} // namespace Pellbrook::ConvenienceStore::Pos
