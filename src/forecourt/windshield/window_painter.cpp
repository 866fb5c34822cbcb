#include "forecourt/windshield/window_painter.h"

#include "engine/render/camera.h"
#include "forecourt/windshield/car_windshield_clean_game_controller.h"

namespace Pellbrook::CarWindshieldClean {

void WindowPainter::OnCreate() {
    _camera = Object()->Get<CarWindshieldCleanGameController>()->GetMainCamera();
}

void WindowPainter::Paint(Ref<PaintCanvas> canvas, Vec3 worldPoint) const {
    for (int dab = 0; dab < _paintLoopCount; ++dab) {
        canvas->Paint(_brush, worldPoint, *_camera);
    }
}

} // namespace Pellbrook::CarWindshieldClean
