/*
 * Fits a screen of fixed width into a window of any shape. Height follows the window's
 * proportions, Viewport centres the result, and the two point conversions go through Viewport,
 * turning y over because the origins lie at opposite ends.
 */
#include "engine/runtime/screen.h"

#include "engine/runtime/application.h"

namespace Engine {

float Screen::Height() {
    const Vec2 window = WindowSize();
    // A 540 by 960 window gives 1920. A square one gives 1080, which is raised to 1920.
    return std::clamp(Width * window.y / window.x, LeastHeight, GreatestHeight);
}

Rect Screen::SafeArea() {
    const Screen& screen = Service<Screen>();
    return {{0, screen._bottomInset}, {Width, Height() - screen._topInset}};
}

void Screen::SetSafeInsets(float top, float bottom) {
    Service<Screen>()._topInset = top;
    Service<Screen>()._bottomInset = bottom;
}

Vec2i Screen::WindowSize() {
    return Service<Screen>()._windowSize;
}

void Screen::SetWindowSize(Vec2i size) {
    // At least one pixel each way, since Height divides by the width.
    Service<Screen>()._windowSize = glm::max(size, Vec2i(1));
}

Rect Screen::Viewport() {
    const Vec2 window = WindowSize();
    // The tighter direction decides: a 1920 by 1920 window has scale 1 and shows 1080 by 1920 from
    // x = 420.
    const float scale = std::min(window.x / Width, window.y / Height());
    const Vec2 size = glm::max(glm::round(Size() * scale), Vec2(1));
    const Vec2 corner = glm::floor((window - size) * 0.5f);
    return {corner, corner + size};
}

Vec2 Screen::FromWindow(Vec2 windowPoint) {
    const Rect viewport = Viewport();
    // Not clamped: a point on the bars lands outside the screen.
    const Vec2 fraction = (windowPoint - viewport.Min) / viewport.Size();
    return Vec2(fraction.x, 1 - fraction.y) * Size();
}

Vec2 Screen::ToWindow(Vec2 screenPoint) {
    const Rect viewport = Viewport();
    const Vec2 fraction = screenPoint / Size();
    return viewport.Min + Vec2(fraction.x, 1 - fraction.y) * viewport.Size();
}

} // namespace Engine
