#pragma once

#include "engine/math/vector.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// A resizable portrait window with a current OpenGL ES 3.0 context.
class Window {
public:
    /// Raises, in words meant for the player, when there is no display or no such context.
    explicit Window(const std::string& title);

    /// In real pixels, which on a dense display are finer than the points that events use.
    Vec2i PixelSize() const;
    Vec2 PointToPixel(Vec2i point) const;

    void Swap() const;

    SDL_Window* Handle() const { return _window.get(); }
    void* GlContext() const { return _context.get(); }

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace Engine
