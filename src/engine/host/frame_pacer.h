#pragma once

#include <algorithm>
#include <chrono>
#include <utility>

namespace Engine {

/// Keeps frames to 60 a second, also on a faster display.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr Clock::duration Period = Clock::duration(std::chrono::seconds(1)) / 60;

    /// Starts afresh, as after a pause: the time that has passed is not handed to the next frame.
    void Restart(Clock::time_point now) {
        _lastBegin = now - Period;
        _nextDue = now;
    }

    /// Gives the seconds since the last frame began.
    float BeginFrame(Clock::time_point now) {
        // Counting from when this frame was due makes up for oversleeping, but a late frame earns no burst of them.
        _nextDue = std::max(_nextDue + Period, now + Period / 2);
        return std::chrono::duration<float>(now - std::exchange(_lastBegin, now)).count();
    }

    Clock::time_point NextFrameDue() const { return _nextDue; }

private:
    Clock::time_point _lastBegin;
    Clock::time_point _nextDue;
};

} // namespace Engine
