#pragma once

#include "engine/render/gl/backdrop_blur.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_frame.h"

namespace Engine::Gl {

/// Draws draw lists: UI, text, particles and lines.
class ListPass {
public:
    explicit ListPass(TextureCache& textures);

    /// Into the bound target, with the depth state as it is.
    void DrawInWorld(const DrawList& list, const RenderFrame& frame, RenderStats& stats);

    void DrawOverlay(const DrawQueue& queue, const Target& target, RenderStats& stats);

    /// Readies the driver for each style that an overlay is drawn in, a few a frame, and draws nothing. False once all
    /// are ready.
    bool WarmUp(const Target& target);

private:
    void drawOverlay(const DrawList& list, const Target& target, const Mat4& toClip, const DrawView& view,
                     RenderStats& stats);
    void upload(const DrawList& list);
    void drawBatch(const DrawList::Batch& batch, const Mat4& toClip, const DrawView& view, RenderStats& stats);

    TextureCache& _textures;
    ProgramSet _programs;
    BackdropBlur _blur;
    VertexArray _layout;
    Buffer _vertexBuffer;
    Buffer _indexBuffer;
    DrawList _overlay;
    std::vector<DrawStyle> _stylesToWarm;
};

} // namespace Engine::Gl
