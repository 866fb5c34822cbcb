#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Paints ahead, a little in each drawn frame, the pictures and glyphs that canvases will be drawn from, so that a
/// screen readied while it is hidden, or a part of it that pops up later, draws its first frame as fast as the next.
/// Only what drawing would paint is readied, and the atlas is laid out as it would be without: the pictures are the
/// same, byte for byte.
class CanvasReadying {
public:
    /// Every graphic of every canvas on and below `root`, shown or hidden, as it is laid out and scaled now: a screen
    /// is best readied before it is shown, while what pops up on it is still at its full size. Ahead of those asked for
    /// before.
    static void Ready(const SceneObject& root);

    /// Readies what is waiting for a few milliseconds, once a frame, for pictures drawn at `pixelScale` real pixels to
    /// a screen pixel. The canvases call it as they are drawn, so that a run that draws nothing pays nothing.
    static void Work(float pixelScale);

    /// Nothing is waiting.
    static bool IsIdle();

    /// Lets go of what is waiting and of the pictures painted ahead and not drawn since: they were for screens that
    /// have come and gone, or never came, and would otherwise lie aside. What draws later is painted as it draws.
    static void Forget();
};

} // namespace Engine
