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

    /// Compiles the next few variants of the mesh shaders that nothing has used yet, and has the driver get each ready
    /// for an opaque or a blended draw into the bound target. Nothing is drawn. False once every variant that the
    /// materials made so far may ask for is ready; true again when a material asks for a rarer one.
    bool WarmUp();

    /// Switches off what `Prepare` may have switched on.
    static void ResetState();

private:
    /// The options of a mesh shader.
    struct Variant {
        bool Lit = true;
        bool Textured = false;
        bool Blended = false;
        bool Cutout = false;
        bool TwoSided = false;
    };

    const Program& useProgram(const ScenePlan::SurfaceStep& step);
    const Program& useVariant(const Variant& variant);
    void warmUp(const Variant& variant);

    TextureCache& _textures;
    ProgramSet _surfaces;
    ProgramSet _distantSurfaces;
    ProgramSet _sky;
    std::uint32_t _variantsWarmed = 0; ///< One bit for each combination of the options.
    bool _isDistantWarmed = false;
    TexturePtr _standInPicture;
};

} // namespace Engine::Gl
