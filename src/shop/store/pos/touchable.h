#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
}

namespace Pellbrook::ConvenienceStore::Pos {

class MoneyCreater;

/// Something from which the player takes a bill, as the touch director sees it.
class ITouchable {
public:
    virtual ~ITouchable() = default;

    Subject<Ref<ITouchable>> OnTouchDown;
    Subject<Ref<ITouchable>> OnTouchUp;

    virtual bool IsControlled() const = 0;
    virtual void SetControlled(bool isControlled) = 0;

    /// A new bill leaves it under the finger.
    virtual void TouchStart(Ref<Camera> camera, Ref<MoneyCreater> creater) = 0;
    /// Judges where the bill was dropped.
    virtual void TouchEnd() = 0;
};

} // namespace Pellbrook::ConvenienceStore::Pos
