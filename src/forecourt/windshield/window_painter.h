#pragma once

#include "core/game.h"
#include "engine/render/paint_canvas.h"

namespace Pellbrook::CarWindshieldClean {

struct WindowPainterFields {
    PaintBrush _brush;
};

/// Paints the water's marks on the glass, as the level's camera sees them. It sits beside the level controller.
class WindowPainter : public Authored<WindowPainterFields> {
public:
    /// Dabs the brush at `worldPoint` this many times in a row, so that each touch of the water wipes firmly.
    static constexpr int DefaultPaintLoopCount = 5;

    void Paint(Ref<PaintCanvas> canvas, Vec3 worldPoint) const;

private:
    void OnCreate() override;

    int _paintLoopCount = DefaultPaintLoopCount;
    Ref<Camera> _camera;
};

} // namespace Pellbrook::CarWindshieldClean
