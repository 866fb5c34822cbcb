#pragma once

#include "engine/render/gl/program.h"

#include <optional>

namespace Engine::Gl {

/// Makes a small, blurred copy of a picture. The blur looks the same at any size of the picture.
class BackdropBlur {
public:
    BackdropBlur();

    /// Leaves the copy bound as the picture to draw with, and `source` as the target.
    void BindBlurred(const Target& source, RenderStats& stats);

private:
    void blur(const Target& from, const Target& to, Vec2 step, RenderStats& stats);

    ProgramSet _program;
    std::optional<Target> _halfway;
    std::optional<Target> _blurred;
};

} // namespace Engine::Gl
