#pragma once

namespace Engine {

/// How a motion spends its time. "In" starts slowly, "Out" ends slowly.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InOutExpo,
    InBack,     ///< Draws back before it sets off.
    OutBack,    ///< Overshoots by a tenth, then settles.
    OutElastic, ///< Springs about the end.
    OutBounce,
    Step, ///< Stays at the start, and jumps at the very end.
};

/// The share of the way covered at `t` in 0..1: exactly 0 at the start and exactly 1 at the end.
float EaseValue(Ease ease, float t);

} // namespace Engine
