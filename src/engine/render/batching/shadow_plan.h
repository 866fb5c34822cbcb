#pragma once

#include "engine/render/batching/shadow_region.h"
#include "engine/render/batching/world_geometry.h"

#include <array>

namespace Engine {

/// The shadow map's tiles, one bit for each in rows of 64.
using UnseenShadowTiles = std::array<std::uint64_t, 64>;

/// What must be drawn to bring the shadow map up to date: only the tiles where a caster has changed.
struct ShadowPlan {
    std::vector<Rect> StaleAreas; ///< In the map's clip space. They are wiped before `Casters` are drawn.
    std::vector<ClusterRef> Casters;

    /// Tiles whose shadows changed where `viewToClip` sees none of them are put off into `unseen`, and drawn once
    /// they come into view. A new region starts `unseen` afresh.
    static ShadowPlan Make(const WorldGeometry& geometry, const ShadowRegion& region, bool isRegionNew,
                           const Mat4& viewToClip, UnseenShadowTiles& unseen);
};

} // namespace Engine
