/*
 * Shows the sight by activating its whole object, and tests rays against its collider.
 */
#include "shop/robbery/robber_sight.h"

#include "engine/physics/collider.h"

namespace Pellbrook::Robbery {

void RobberSight::Show() {
    Object()->SetActive(true);
}

void RobberSight::Hide() {
    Object()->SetActive(false);
}

bool RobberSight::Raycast(const Ray& ray) const {
    // Without a collider he sees nothing, and no tap is caught.
    return _collider && _collider->Raycast(ray, SightRange).has_value();
}

} // namespace Pellbrook::Robbery
