#pragma once

#include "engine/render/renderer.h"
#include "engine/runtime/host.h"

#include <vector>

namespace Engine {

struct HeadlessSettings {
    int FramesPerSecond = 60;
    std::string Locale = "en";
    /// What the wall clock shows before the first frame.
    WallTime StartTime = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1) + std::chrono::hours(12);
};

/// A host with no window. Frames have a fixed length and the wall clock moves only with them, so a run repeats exactly.
/// It makes a GL context when it is first asked to draw.
class HeadlessHost : public Host {
public:
    explicit HeadlessHost(HeadlessSettings settings = {});
    ~HeadlessHost() override;

    float FrameSeconds() const { return 1.0f / static_cast<float>(_settings.FramesPerSecond); }

    /// Runs one frame of the running application, without drawing it.
    void Step();

    /// Lets time pass with no frames, as while the application is closed or in the background.
    void AdvanceClock(std::chrono::nanoseconds time) { _elapsed += time; }

    /// Draws the screen as it is now, and waits until the picture is finished.
    RenderStats Draw();
    RenderStats Draw(const RenderFrame& frame);

    /// What was drawn last.
    Bitmap Picture();

    /// Draws the screen, and gives the whole window with its bars.
    Bitmap Screenshot();

    /// How this machine's driver smooths the edges of the scene.
    AntiAliasing AntiAliasingMethod() { return renderer().AntiAliasingMethod(); }

    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }
    /// The strength of every pulse so far.
    const std::vector<float>& Rumbles() const { return _rumbles; }
    int RumbleCount() const { return static_cast<int>(_rumbles.size()); }

    std::string SystemLocale() const override { return _settings.Locale; }
    WallTime WallClock() const override;
    std::string DeviceId() const override { return "headless"; }
    bool SupportsRumble() const override { return true; }
    void Rumble(float strength, float /*seconds*/) override { _rumbles.push_back(strength); }
    void OpenUrl(const std::string& url) override { _openedUrls.push_back(url); }

private:
    struct Graphics;

    Renderer& renderer();

    HeadlessSettings _settings;
    std::chrono::nanoseconds _elapsed{};
    std::vector<std::string> _openedUrls;
    std::vector<float> _rumbles;
    std::unique_ptr<Graphics> _graphics;
};

} // namespace Engine
