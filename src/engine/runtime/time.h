#pragma once

#include <cstdint>

namespace Engine {

/// The frame clock, in seconds. Game time is real time multiplied by the scale.
class Time {
public:
    static constexpr float FixedStep = 0.02f;
    /// After a stall the game goes on from where it was.
    static constexpr float LongestFrame = 0.1f;

    /// The length of this frame in game time; `FixedStep` during a physics step.
    static float Delta();
    static float UnscaledDelta();
    static double Now();
    static double UnscaledNow();
    static std::int64_t FrameCount();

    static float Scale();
    static void SetScale(float scale);

    /// How far this frame lies past the last physics step, in 0..1 of a step.
    static float FixedStepFraction();

private:
    friend class Frame;

    void beginFrame(float seconds);
    bool nextFixedStep();

    float _scale = 1;
    float _delta = 0;
    float _unscaledDelta = 0;
    double _now = 0;
    double _unscaledNow = 0;
    double _unsimulated = 0;
    std::int64_t _frameCount = 0;
    bool _isInFixedStep = false;
};

} // namespace Engine
