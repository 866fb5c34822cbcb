/*
 * Turns a share of time into a share of the way. The small functions are ease-in shapes, from
 * which `out` and `inOut` make the others by mirroring; the bounce alone is written as an
 * ease-out. `EaseValue` settles the ends itself, then picks a shape.
 */
#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

namespace Engine {
namespace {

using Shape = float (*)(float);

float quad(float t) {
    return t * t;
}

float cubic(float t) {
    return t * t * t;
}

float sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float expo(float t) {
    return std::exp2(10 * (t - 1));
}

float back(float t) {
    constexpr float Pull = 1.70158f; // Gives an overshoot of 10 %.
    return t * t * ((Pull + 1) * t - Pull);
}

float elastic(float t) {
    constexpr float Period = 0.3f;
    // The phase counts back from the end, so the cosine is 1 at `t` = 1 and the swing meets the
    // goal.
    return expo(t) * std::cos((1 - t) * 2 * Pi / Period);
}

/// A fall and three rebounds, each half as long as the one before.
float outBounce(float t) {
    constexpr float WholeLength = 2.75f; // In units of the first fall.
    float time = t * WholeLength;
    if (time < 1) {
        return time * time;
    }
    time -= 1;
    float halfHop = 0.5f;
    for (int hop = 0; hop < 2 && time >= 2 * halfHop; ++hop) {
        time -= 2 * halfHop;
        halfHop /= 2;
    }
    // At `t` = 0.8, `time` is 2.2, which leaves 0.2 of the second rebound: 1 - 0.0625 + 0.0025 =
    // 0.94.
    return 1 - quad(halfHop) + quad(time - halfHop);
}

float out(Shape in, float t) {
    return 1 - in(1 - t);
}

float inOut(Shape in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float EaseValue(Ease ease, float t) {
    // The shapes need not be exact at the ends: `expo` still gives 2^-10 at 0.
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return quad(t);
    case Ease::OutQuad:
        return out(quad, t);
    case Ease::InOutQuad:
        return inOut(quad, t);
    case Ease::InCubic:
        return cubic(t);
    case Ease::OutCubic:
        return out(cubic, t);
    case Ease::InOutCubic:
        return inOut(cubic, t);
    case Ease::InSine:
        return sine(t);
    case Ease::OutSine:
        return out(sine, t);
    case Ease::InOutSine:
        return inOut(sine, t);
    case Ease::InOutExpo:
        return inOut(expo, t);
    case Ease::InBack:
        return back(t);
    case Ease::OutBack:
        return out(back, t);
    case Ease::OutElastic:
        return out(elastic, t);
    case Ease::OutBounce:
        return outBounce(t);
    case Ease::Step:
        // `t` = 1 has already returned above, which makes the jump.
        return 0;
    }
    return t;
}

} // namespace Engine
