#pragma once

#include <chrono>
#include <string>

namespace Engine {

using WallTime = std::chrono::system_clock::time_point;

/// What a run asks of the machine: the seam between the window and the headless host. In the other direction a host
/// calls `Application::RunFrame` and `SetPaused`, `Screen::SetWindowSize` and `Pointer::Push`.
class Host {
public:
    virtual ~Host() = default;

    /// A language with an optional region, as in "de" or "zh_TW".
    virtual std::string SystemLocale() const = 0;
    virtual WallTime WallClock() const = 0;
    virtual std::string DeviceId() const = 0;

    virtual bool SupportsRumble() const = 0;
    /// `strength` is in 0..1.
    virtual void Rumble(float strength, float seconds) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

} // namespace Engine
