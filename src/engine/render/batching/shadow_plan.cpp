#include "engine/render/batching/shadow_plan.h"

namespace Engine {

ShadowPlan ShadowPlan::Make(const WorldGeometry& geometry, const ShadowRegion& region, bool isRegionNew,
                            const Mat4& viewToClip, ShadowBacklog& backlog) {
    const Mat4 worldToClip = region.WorldToClip();
    ShadowTiles stale(worldToClip);
    ShadowTiles still(worldToClip);
    if (isRegionNew) {
        stale.MarkAll();
        still.MarkAll();
        backlog = {};
    }
    for (const Bounds& change : geometry.ShadowChanges()) {
        stale.Mark(change);
    }
    for (const Bounds& change : geometry.StillShadowChanges()) {
        still.Mark(change);
    }
    stale.PutOffUnseen(Frustum(viewToClip), backlog.Unseen);
    // Every tile of the map of what stands still that has changed is also stale in the shadow map, so is drawn there
    // by the time the shadow map's tile is.
    still.KeepTo(stale, backlog.StillMap);

    ShadowPlan plan{.StillAreas = still.Areas(), .StaleAreas = stale.Areas(), .Redrawn = stale, .StillRedrawn = still};
    if (plan.StaleAreas.empty()) {
        return plan;
    }
    for (PlacedMesh* placed : geometry.Meshes()) {
        const ShadowTiles& tiles = placed->IsMoving ? stale : still;
        if (!placed->CastsShadow || !tiles.Touches(placed->WorldBounds)) {
            continue;
        }
        std::vector<ClusterRef>& casters = placed->IsMoving ? plan.Casters : plan.StillCasters;
        const Vec4 sun = placed->LocalEye({region.TowardsSun, 0});
        for (std::size_t cluster = 0; cluster < placed->ClusterBounds.size(); ++cluster) {
            if (tiles.Touches(placed->ClusterBounds[cluster])) {
                casters.push_back({placed, cluster, sun});
            }
        }
    }
    return plan;
}

} // namespace Engine
