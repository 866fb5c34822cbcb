#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/still_picture.h"

#include <optional>

namespace Engine::Gl {

/// What the scene is drawn into, with depth and masks, and the smoothed picture that comes of it.
class SceneTarget {
public:
    SceneTarget(Vec2i size, AntiAliasing method);

    /// Sends drawing here, on a clean background.
    void Begin(Color background) const;

    /// Sends drawing here, on a copy of `still`, which has this target's size. Only a target without multisampling
    /// can be copied into.
    void BeginFrom(const StillPicture& still) const;

    /// Smooths the scene's edges into `Picture`.
    void Resolve(RenderStats& stats);

    const Target& Picture() const { return _picture; }
    AntiAliasing Method() const { return _method; }

private:
    AntiAliasing _method;
    Target _picture;
    Framebuffer _scene;
    Renderbuffer _depth;
    Renderbuffer _samples;
    std::optional<Image> _unfiltered;
    ProgramSet _edgeFilter;
};

} // namespace Engine::Gl
