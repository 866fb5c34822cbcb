/*
 * Compares the current camera with the part's own on each update; enabling the component again
 * re-arms the hint.
 */
#include "content/levels/deepclean/hint_on_arrival.h"

#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/render/camera.h"

namespace Pellbrook::Content {

void HintOnArrival::OnEnable() {
    _isShown = false;
}

void HintOnArrival::OnUpdate() {
    if (!_isShown && Camera::Current() == _camera) {
        _isShown = true;
        _hint->Show();
    }
}

} // namespace Pellbrook::Content
