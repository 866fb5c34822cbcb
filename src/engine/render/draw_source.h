#pragma once

#include "engine/render/draw_queue.h"
#include "engine/render/enlisted.h"

namespace Engine {

/// A component that draws its own triangles. One that overrides `OnEnable` or `OnDisable` calls this class's too.
class DrawSource : public Enlisted<DrawSource> {
public:
    /// Called only for frames that are drawn, so nothing that the game relies on may happen here.
    virtual void Draw(DrawQueue& queue) = 0;
};

} // namespace Engine
