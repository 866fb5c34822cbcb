/*
 * Advances game time and real time once a frame and deals out fixed steps. beginFrame adds scaled
 * time to a store, nextFixedStep draws one step from it at a time, and the rest carries over.
 */
#include "engine/runtime/time.h"

#include "engine/runtime/application.h"

namespace Engine {

float Time::Delta() {
    const Time& time = Service<Time>();
    return time._isInFixedStep ? FixedStep : time._delta;
}

float Time::UnscaledDelta() {
    return Service<Time>()._unscaledDelta;
}

double Time::Now() {
    return Service<Time>()._now;
}

double Time::UnscaledNow() {
    return Service<Time>()._unscaledNow;
}

std::int64_t Time::FrameCount() {
    return Service<Time>()._frameCount;
}

float Time::Scale() {
    return Service<Time>()._scale;
}

void Time::SetScale(float scale) {
    Service<Time>()._scale = std::max(scale, 0.0f);
}

float Time::FixedStepFraction() {
    return static_cast<float>(Service<Time>()._unsimulated / FixedStep);
}

void Time::beginFrame(float seconds) {
    ++_frameCount;
    // The limit applies before the scale: a 0.1 s frame at scale 3 still brings 0.3 s, or 15
    // steps.
    _unscaledDelta = std::clamp(seconds, 0.0f, LongestFrame);
    _delta = _unscaledDelta * _scale;
    _unscaledNow += _unscaledDelta;
    _now += _delta;
    _unsimulated += _delta;
}

bool Time::nextFixedStep() {
    // The call that returns false also ends step mode, so callers must go on until then, or Delta
    // keeps returning FixedStep.
    _isInFixedStep = _unsimulated >= FixedStep;
    if (_isInFixedStep) {
        _unsimulated -= FixedStep;
    }
    return _isInFixedStep;
}

} // namespace Engine
