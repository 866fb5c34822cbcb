#pragma once

#include "engine/render/batching/shadow_tiles.h"
#include "engine/render/batching/world_geometry.h"

namespace Engine {

/// The tiles whose drawing has been put off from one frame to the next.
struct ShadowBacklog {
    UnseenShadowTiles Unseen{};   ///< Of the shadow map.
    UnseenShadowTiles StillMap{}; ///< Of the map of what stands still.
};

/// What must be drawn to bring the shadow map up to date: only the tiles where a caster has changed. A second map,
/// of the casters that stand still, fills those tiles before the moving ones are drawn there again.
struct ShadowPlan {
    std::vector<Rect> StillAreas; ///< In the map's clip space. They are wiped before `StillCasters` are drawn.
    std::vector<ClusterRef> StillCasters;
    std::vector<Rect> StaleAreas; ///< Copied from the map of what stands still before `Casters` are drawn.
    std::vector<ClusterRef> Casters;
    ShadowTiles Redrawn;      ///< The tiles of the shadow map that change.
    ShadowTiles StillRedrawn; ///< And of the map of what stands still.

    /// Tiles whose shadows changed where `viewToClip` sees none of them are put off into `backlog`, and drawn once
    /// they come into view. A new region starts `backlog` afresh.
    static ShadowPlan Make(const WorldGeometry& geometry, const ShadowRegion& region, bool isRegionNew,
                           const Mat4& viewToClip, ShadowBacklog& backlog);

    /// Leaves all its tiles to the next plan, for a frame that draws no shadows.
    void PutOff(ShadowBacklog& backlog) const {
        Redrawn.PutOff(backlog.Unseen);
        StillRedrawn.PutOff(backlog.StillMap);
    }
};

} // namespace Engine
