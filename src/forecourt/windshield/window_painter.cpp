/*
 * Finds where a world point falls on a canvas through the level's camera, and dabs the brush there
 * several times.
 */
#include "forecourt/windshield/window_painter.h"

#include "engine/render/camera.h"
#include "forecourt/windshield/car_windshield_clean_game_controller.h"

namespace Pellbrook::CarWindshieldClean {

void WindowPainter::OnCreate() {
    _camera = Object()->Get<CarWindshieldCleanGameController>()->GetMainCamera();
}

void WindowPainter::Paint(Ref<PaintCanvas> canvas, Vec3 worldPoint) const {
    const std::optional<Vec2> uv = canvas->UvSeenAt(worldPoint, *_camera);
    // A point with no place on the canvas leaves no paint.
    if (!uv) {
        return;
    }
    for (int dab = 0; dab < _paintLoopCount; ++dab) {
        canvas->PaintAtUv(_brush, *uv);
    }
}

} // namespace Pellbrook::CarWindshieldClean
