#pragma once

union SDL_Event;
struct SDL_Window;

namespace Engine {

/// A developer's panel over the game. It is handed the window's raw events, and draws with the window's GL context.
class WindowOverlay {
public:
    virtual ~WindowOverlay() = default;

    virtual void Attach(SDL_Window* window, void* glContext) = 0;

    /// True keeps a press or a drag from the game. The lifting of the finger always reaches it.
    virtual bool HandleEvent(const SDL_Event& event) = 0;

    /// After the game's frame, into the window. It leaves the GL state as it found it.
    virtual void Draw() = 0;
};

} // namespace Engine
