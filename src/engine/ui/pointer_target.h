#pragma once

#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Camera;

/// What a touch at some point of the screen would meet.
struct PointerTarget {
    ObjectRef Hit;      ///< The rectangle or the collider; none when there is neither.
    ObjectRef Receiver; ///< The nearest object at or above it with a live `PointerHandler`.
    Ref<Camera> SeenThrough;

    /// Looks at the canvases from front to back, then at the colliders that the current camera sees.
    static PointerTarget At(Vec2 screenPoint);
};

} // namespace Engine
