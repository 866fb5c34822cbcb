#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"

namespace Pellbrook {

struct UICompleteCommonGaugeFields {
    ObjectRef _rotation; ///< The needle.
};

/// The result screen's swinging needle, and the multiplier under it.
class UICompleteCommonGauge : public Authored<UICompleteCommonGaugeFields> {
public:
    /// Degrees are anticlockwise from straight up.
    static constexpr float LimitAngle = 40;

    struct Band {
        float Above; ///< It reaches from this angle, which it does not include, up to the band before it.
        int Factor;
    };
    /// From left to right.
    static constexpr std::array<Band, 5> Bands{{{28.9f, 2}, {10.5f, 3}, {-10.5f, 4}, {-28.9f, 3}, {-LimitAngle, 2}}};

    static int FactorAt(float angle);

    /// 0 until the needle first starts.
    int Factor = 0;

    /// Starts the swing, or resumes it where it was stopped.
    void Play();
    void Stop() { _tween.Pause(); }
    bool IsSwinging() const { return _tween.IsPlaying(); }

private:
    void pointAt(float angle);

    Tween _tween;
};

} // namespace Pellbrook
