#pragma once

#include "engine/render/bitmap.h"

#include <memory>

namespace Engine {

struct RenderFrame;

/// What one frame cost, shadows included.
struct RenderStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

/// In software the filter costs half as much as multisampling, but it smears small faces and lettering.
enum class AntiAliasing { Multisample, EdgeFilter };

/// Draws frames with OpenGL ES 3.0. The same context must be current during every call, and when it is destroyed.
class Renderer {
public:
    /// Of the bars round the picture in a window of another shape.
    static constexpr Color BarColor = Color::Hex(0x14152A);

    Renderer();
    ~Renderer();

    void SetAntiAliasing(AntiAliasing method);
    AntiAliasing AntiAliasingMethod() const;

    /// Draws into a picture of the renderer's own.
    RenderStats Draw(const RenderFrame& frame);

    /// Waits until the picture is finished.
    void Finish();

    Bitmap ReadPicture();

    /// Copies the picture to the middle of the context's window, with dark bars round it.
    void Present(Vec2i windowSize);

private:
    struct Passes;
    std::unique_ptr<Passes> _passes;
};

} // namespace Engine
