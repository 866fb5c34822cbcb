#pragma once

#include "engine/render/batching/shadow_plan.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/vertex_pool.h"

namespace Engine::Gl {

/// The depth of the scene as the sun sees it. It is kept from frame to frame, and mended where things have moved: from
/// a second map of what stands still, on which only the moving casters are drawn again.
class ShadowMap {
public:
    ShadowMap();

    /// Fits the region to the frame's view and works out what `Draw` must do.
    ShadowPlan Plan(const RenderFrame& frame, const WorldGeometry& geometry);

    /// Leaves the map bound to `ShadowUnit`.
    void Draw(const ShadowPlan& plan, VertexPool& pool, RenderStats& stats);

    /// Leaves what `plan` would draw to the next frame's plan.
    void PutOff(const ShadowPlan& plan) { plan.PutOff(_backlog); }

    const ShadowRegion& Region() const { return _region; }

private:
    void drawCasters(std::span<const ClusterRef> casters, VertexPool& pool, RenderStats& stats);
    void wipe(std::span<const Rect> areas, RenderStats& stats);
    void copyStill(std::span<const Rect> areas);

    Target _target;
    Target _still;
    Program _program;
    VertexArray _wipeLayout;
    Buffer _wipeVertices;
    ShadowRegion _region;
    ShadowBacklog _backlog;
};

} // namespace Engine::Gl
