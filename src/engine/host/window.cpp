/*
 * Starts SDL's video, then opens a 9:16 window and an OpenGL ES 3.0 context for it. The members
 * are built in that order and destroyed in reverse, so the context goes before its window and SDL
 * quits last. Sizes come in two units, event points and drawable pixels, and PointToPixel converts
 * between them.
 */
#include "engine/host/window.h"

#include "engine/base/error.h"

#include <SDL.h>

namespace Engine {
namespace {

// Multiplied by a scale to give the window's size: 180 by 320 at the smallest, 540 by 960 at the
// preferred.
const Vec2i Shape{9, 16};
constexpr int SmallestScale = 20;
constexpr int PreferredScale = 60;

/// With no display SDL falls back to a driver that shows nothing, and the game would run unseen.
bool isUnseenByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Someone who names one of these drivers in the hint wants no picture, so only an unrequested
    // one counts.
    return (driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked);
}

Vec2i firstSize() {
    constexpr int RoomForTitleBar = 64;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) {
        return Shape * PreferredScale;
    }
    // A usable height of 768 gives (768 - 64) / 16 = 44, so 396 by 704; a height of 1080 gives 63,
    // which is cut to 60.
    return Shape * std::clamp((desktop.h - RoomForTitleBar) / Shape.y, SmallestScale, PreferredScale);
}

SDL_Window* openWindow(const std::string& title) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Vec2i size = firstSize();
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Window::Video::Video() {
    // The first finger arrives as the mouse, so there is one pointer whichever is used.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that brings the window to the front also arrives as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Raise("Cannot open a window: no display is available ({})", SDL_GetError());
    }
    if (isUnseenByAccident()) {
        // A constructor that throws never has its destructor run, so SDL is shut down by hand.
        SDL_Quit();
        Raise("Cannot open a window: no display is available");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title)
    : _window(openWindow(title), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!_context) {
        Raise("Cannot open a window: it needs a graphics driver with OpenGL ES 3.0 ({})", SDL_GetError());
    }
    SDL_SetWindowMinimumSize(Handle(), Shape.x * SmallestScale, Shape.y * SmallestScale);
    SDL_GL_SetSwapInterval(1);
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    // At least one pixel each way, so that later divisions by the size stay defined.
    return glm::max(size, 1);
}

Vec2 Window::PointToPixel(Vec2i point) const {
    Vec2i points;
    SDL_GetWindowSize(Handle(), &points.x, &points.y);
    // With 540 points across 1080 pixels, point 100 becomes pixel 200.
    return Vec2(point) * Vec2(PixelSize()) / Vec2(glm::max(points, 1));
}

void Window::Swap() const {
    SDL_GL_SwapWindow(Handle());
}

} // namespace Engine
