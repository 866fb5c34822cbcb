#pragma once

#include "engine/render/batching/scene_plan.h"
#include "engine/render/batching/shadow_region.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_frame.h"

namespace Engine::Gl {

/// Sets up the drawing of meshes, and draws the sky behind them.
class SurfacePass {
public:
    explicit SurfacePass(TextureCache& textures);

    /// Sets the program and the state for one step.
    void Prepare(const ScenePlan::SurfaceStep& step, const RenderFrame& frame, const ShadowRegion& shadows);

    void DrawSky(const RenderFrame& frame, RenderStats& stats);

    /// Switches off what `Prepare` may have switched on.
    static void ResetState();

private:
    const Program& useProgram(const ScenePlan::SurfaceStep& step);

    TextureCache& _textures;
    ProgramSet _surfaces;
    ProgramSet _distantSurfaces;
    ProgramSet _sky;
};

} // namespace Engine::Gl
