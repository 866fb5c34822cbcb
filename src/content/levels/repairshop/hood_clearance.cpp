/*
 * Brings the camera into the hood's own space and clamps it to the panel's rectangle, which gives
 * the nearest point to measure the clearance from.
 */
#include "content/levels/repairshop/hood_clearance.h"

#include "engine/scene/scene_object.h"

namespace Pellbrook::Content {

void HoodClearance::OnLateUpdate() {
    const Vec3 camera = Object()->ToLocal(_camera->Position());
    const Vec3 nearest{std::clamp(camera.x, -_size.x / 2, _size.x / 2), 0, std::clamp(camera.z, 0.0f, _size.y)};
    _renderer->SetEnabled(glm::distance(camera, nearest) >= _clearance);
}

} // namespace Pellbrook::Content
