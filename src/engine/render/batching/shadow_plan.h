#pragma once

#include "engine/render/batching/shadow_region.h"
#include "engine/render/batching/world_geometry.h"

namespace Engine {

/// What must be drawn to bring the shadow map up to date: only the tiles where a caster has changed.
struct ShadowPlan {
    std::vector<Rect> StaleAreas; ///< In the map's clip space. They are wiped before `Casters` are drawn.
    std::vector<ClusterRef> Casters;

    static ShadowPlan Make(const WorldGeometry& geometry, const ShadowRegion& region, bool isRegionNew);
};

} // namespace Engine
