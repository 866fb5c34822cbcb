#pragma once

#include "core/game.h"

namespace Engine {
class Camera;
}

namespace Pellbrook::ConvenienceStore::Pos {

/// Hears every step of a bill's drag.
class IDraggingListener {
public:
    virtual ~IDraggingListener() = default;
    virtual void OnDragging() = 0;
};

/// Hears the end of a bill's drag.
class IDragEndListener {
public:
    virtual ~IDragEndListener() = default;
    virtual void OnDragEnd() = 0;
};

/// Gives the camera through which the finger moves a bill.
class IDragSupporter {
public:
    virtual ~IDragSupporter() = default;
    virtual Ref<Camera> GetCamera() = 0;
};

} // namespace Pellbrook::ConvenienceStore::Pos
