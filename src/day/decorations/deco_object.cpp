/*
 * Moves a prop vertically to the surface that a short ray finds; without a hit it stays where it
 * is.
 */
#include "day/decorations/deco_object.h"

#include "engine/physics/physics.h"

namespace Pellbrook::Deco {

void DecoObject::OnFirstFrame() {
    // Starting above the prop also finds a surface it has sunk into; the ray ends 0.4 below its
    // position.
    constexpr float StartHeight = 0.1f;
    constexpr float RayLength = 0.5f;
    const Vec3 position = Object()->Position();
    if (const auto hit = Physics::Raycast({position + Axis::Up * StartHeight, -Axis::Up}, RayLength)) {
        Object()->SetPosition({position.x, hit->Point.y, position.z});
    }
}

} // namespace Pellbrook::Deco
