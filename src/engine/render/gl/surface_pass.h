#pragma once

#include "engine/render/batching/shadow_region.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_frame.h"

namespace Engine::Gl {

/// Sets up the drawing of meshes, and draws the sky behind them.
class SurfacePass {
public:
    explicit SurfacePass(TextureCache& textures);

    /// Sets the program and the state for items that look like `look`.
    void Prepare(const DrawItem& look, const RenderFrame& frame, const ShadowRegion& shadows);

    void DrawSky(const RenderFrame& frame, RenderStats& stats);

    /// Switches off what `Prepare` may have switched on.
    static void ResetState();

private:
    TextureCache& _textures;
    ProgramSet _surfaces;
    ProgramSet _sky;
};

} // namespace Engine::Gl
