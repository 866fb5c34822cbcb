/*
 * Casts one short ray from the wrench's tip, and gives an empty reference when nothing lies within
 * `Reach`.
 */
#include "forecourt/changetire/tool_ray_caster.h"

#include "engine/physics/physics.h"
#include "forecourt/changetire/nut.h"

namespace Pellbrook::ChangeTire {

Ref<Nut> ToolRayCaster::RayCast() const {
    const std::optional<RayHit> hit = Physics::Raycast({_rayPoint->Position(), -Axis::Forward}, Reach);
    return hit ? hit->Object->Get<Nut>() : Ref<Nut>();
}

} // namespace Pellbrook::ChangeTire
