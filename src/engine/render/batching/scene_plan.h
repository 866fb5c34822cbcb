#pragma once

#include "engine/render/batching/world_geometry.h"

#include <functional>

namespace Engine {

/// What the camera sees, in the order of drawing, with neighbours that are drawn alike joined into one step.
struct ScenePlan {
    struct SurfaceStep {
        const DrawItem* Look = nullptr; ///< Stands for all the items in the step.
        bool IsDistant =
            false; ///< So small on the screen that lighting its vertices is as good as lighting its pixels.
        /// Opaque, depth-tested and unmasked: such steps may be drawn in any order among themselves.
        bool IsOpaque = false;
        /// Opaque, lit and untextured: its pixels show nothing but its vertices, the light and the shadow map.
        bool IsPlain = false;
        std::size_t FirstCluster = 0;
        std::size_t ClusterCount = 0;
    };
    struct ListStep {
        DrawList List;
        bool DepthTest = true;
    };
    struct SkyStep {};
    using Step = std::variant<SurfaceStep, ListStep, SkyStep>;

    std::vector<ClusterRef> Clusters;
    std::vector<Step> Steps;

    static ScenePlan Make(const WorldGeometry& geometry, const RenderFrame& frame);

    /// Takes the clusters for which `isTaken` holds out of the surface steps, into a plan of their own with steps
    /// alike. It is given the index of the cluster's step. Steps left with no clusters go.
    ScenePlan TakeOut(const std::function<bool(std::size_t step, const ClusterRef&)>& isTaken);
};

} // namespace Engine
