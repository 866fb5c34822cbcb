#pragma once

#include "engine/render/gl/backdrop_blur.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/render_frame.h"

#include <optional>
#include <span>

namespace Engine::Gl {

/// Draws draw lists: UI, text, particles and lines.
class ListPass {
public:
    explicit ListPass(TextureCache& textures);

    /// Into the bound target, with the depth state as it is.
    void DrawInWorld(const DrawList& list, const RenderFrame& frame, RenderStats& stats);

    /// Takes the frame's overlay lists, the lowest order first.
    void Gather(const DrawQueue& queue);

    /// True when the gathered overlay has an opaque backdrop over the whole screen: the scene, and the overlay's
    /// batches under it, are seen only through its blur, and need not be drawn finer than that.
    bool HidesScene() const { return _cover.has_value(); }

    /// When the overlay hides the scene, draws the batches under its backdrop into `picture`, which holds the scene.
    void DrawCovered(const Target& picture, RenderStats& stats);

    /// Draws the rest of the gathered overlay into `target`; when it hides the scene, its backdrop blurs `behind`.
    void DrawOverlay(const Target& target, const Target& behind, RenderStats& stats);

    /// Readies the driver for each style that an overlay is drawn in, a few a frame, and draws nothing. False once all
    /// are ready.
    bool WarmUp(const Target& target);

private:
    void drawOverlay(std::span<const DrawList::Batch> batches, const Target& target, const Target& firstBehind,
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
    DrawView _view;
    std::optional<std::size_t> _cover; ///< The batch of the backdrop that hides the scene.
    std::vector<DrawStyle> _stylesToWarm;
};

} // namespace Engine::Gl
