/*
 * Squeezes the object by half a sine wave over the last 0.16 seconds of each interval.
 */
#include "content/models/people/blinker.h"

namespace Pellbrook::Content::People {

void Blinker::OnUpdate() {
    constexpr float BlinkSeconds = 0.16f;
    constexpr float ShutHeight = 0.08f;
    _sinceStart = Wrap(_sinceStart + Time::Delta(), _interval);
    const float progress = InverseLerp(_interval - BlinkSeconds, _interval, _sinceStart);
    const Vec3 scale{1, Lerp(1.0f, ShutHeight, std::sin(progress * Pi) * 1.2f), 1};
    // Between blinks the scale stays the same, so nothing is written.
    if (Object()->LocalScale() != scale) {
        Object()->SetLocalScale(scale);
    }
}

} // namespace Pellbrook::Content::People
