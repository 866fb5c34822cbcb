/*
 * Swings the needle with one endless tween, whose steps turn the needle and set Factor together.
 * Stop only pauses that tween, so Play can resume it.
 */
#include "day/screens/ui_complete_common_gauge.h"

namespace Pellbrook {

// The thresholds fall, so the first one below the angle wins: 20 fails 28.9, passes 10.5 and gives
// 3. Exactly -40 passes none and takes the last factor, 2.
int UICompleteCommonGauge::FactorAt(float angle) {
    const auto band = std::ranges::find_if(Bands, [angle](const Band& each) { return angle > each.Above; });
    return band == Bands.end() ? Bands.back().Factor : band->Factor;
}

void UICompleteCommonGauge::Play() {
    constexpr float SweepTime = 0.7f;
    if (_tween.IsAlive()) {
        _tween.Play();
        return;
    }
    pointAt(LimitAngle);
    _tween = Tween::Value(this, LimitAngle, -LimitAngle, SweepTime, [this](float angle) { pointAt(angle); })
                 .Eased(Ease::Linear)
                 .Loops(Tween::Forever, LoopMode::BackAndForth);
}

void UICompleteCommonGauge::pointAt(float angle) {
    _rotation->SetEuler({0, 0, angle});
    Factor = FactorAt(angle);
}

} // namespace Pellbrook
