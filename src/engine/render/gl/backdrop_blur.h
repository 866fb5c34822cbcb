#pragma once

#include "engine/render/gl/program.h"

#include <optional>

namespace Engine::Gl {

/// Makes a small, blurred copy of a picture. The blur looks the same at any size of the picture.
class BackdropBlur {
public:
    BackdropBlur();

    /// The size of the copy of a picture of `size`.
    static Vec2i CopySize(Vec2i size);

    /// Leaves the copy bound as the picture to draw with.
    void Blur(const Target& source, RenderStats& stats);

private:
    void blur(const Target& from, const Target& to, Vec2 step, RenderStats& stats);

    ProgramSet _program;
    std::optional<Target> _halfway;
    std::optional<Target> _blurred;
};

} // namespace Engine::Gl
