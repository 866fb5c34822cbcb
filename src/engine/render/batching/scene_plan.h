#pragma once

#include "engine/render/batching/world_geometry.h"

namespace Engine {

/// What the camera sees, in the order of drawing, with neighbours that are drawn alike joined into one step.
struct ScenePlan {
    struct SurfaceStep {
        const DrawItem* Look = nullptr; ///< Stands for all the items in the step.
        bool IsDistant =
            false; ///< So small on the screen that lighting its vertices is as good as lighting its pixels.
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
};

} // namespace Engine
