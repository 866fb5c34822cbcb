#pragma once

#include "engine/math/geometry.h"

namespace Engine {

/// The portrait screen that game code sees: always `Width` pixels wide, origin at the bottom left, y up. Its height
/// follows the window between 9:16 and 9:21; a window of another shape gets bars.
class Screen {
public:
    static constexpr float Width = 1080;
    static constexpr float LeastHeight = 1920;
    static constexpr float GreatestHeight = 2520;

    static float Height();
    static Vec2 Size() { return {Width, Height()}; }

    /// The part of the screen that no notch or system bar covers.
    static Rect SafeArea();
    static void SetSafeInsets(float top, float bottom);

    /// In real pixels.
    static Vec2i WindowSize();
    static void SetWindowSize(Vec2i size);

    /// The part of the window that shows the screen, in whole real pixels from the window's top left.
    static Rect Viewport();

    /// Window points are real pixels from the top left, as in a screenshot.
    static Vec2 FromWindow(Vec2 windowPoint);
    static Vec2 ToWindow(Vec2 screenPoint);

private:
    Vec2i _windowSize{540, 960};
    float _topInset = 0;
    float _bottomInset = 0;
};

} // namespace Engine
