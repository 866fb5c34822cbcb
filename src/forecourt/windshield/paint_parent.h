#pragma once

#include "core/game.h"
#include "engine/render/paint_canvas.h"

namespace Pellbrook::CarWindshieldClean {

struct PaintParentFields {
    /// A second picture that the jet may paint along with this one; may be none.
    Ref<PaintCanvas> _childCanvas;
};

/// A pane of glass that the jet paints, with the paint canvas on its own object.
class PaintParent : public Authored<PaintParentFields> {
public:
    Ref<PaintCanvas> Canvas;
    /// From this pane to the second picture, in the world.
    Vec3 Offset{};

    Ref<PaintCanvas> ChildCanvas() const { return _childCanvas; }

private:
    void OnCreate() override {
        Canvas = Object()->Get<PaintCanvas>();
        if (_childCanvas) {
            Offset = _childCanvas->Object()->Position() - Object()->Position();
        }
    }
};

} // namespace Pellbrook::CarWindshieldClean
