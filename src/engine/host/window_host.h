#pragma once

#include "engine/host/frame_pacer.h"
#include "engine/host/rumbler.h"
#include "engine/host/window.h"
#include "engine/host/window_overlay.h"
#include "engine/render/renderer.h"
#include "engine/runtime/host.h"

namespace Engine {

/// The host that a player uses: a window, a mouse or a finger, and real time.
///
///     WindowHost host("Title");
///     Application application(host, {.FilesDirectory = Desktop::DataDirectory("name"), ...});
///     return host.Run();
class WindowHost : public Host {
public:
    /// Raises, in words meant for the player, when no window can be opened.
    explicit WindowHost(const std::string& title);

    /// Runs the current application until the window is closed, the process is asked to end, or the application
    /// aborts. Gives the process's exit status. The overlay must be destroyed before the host.
    int Run(WindowOverlay* overlay = nullptr);

    std::string SystemLocale() const override;
    WallTime WallClock() const override { return std::chrono::system_clock::now(); }
    std::string DeviceId() const override;
    bool SupportsRumble() const override { return _rumbler.IsPresent(); }
    void Rumble(float strength, float seconds) override { _rumbler.Play(strength, seconds); }
    void OpenUrl(const std::string& url) override;

private:
    void takeEvents(WindowOverlay* overlay);
    void handleWindowEvent(int kind);
    void handlePointerEvent(const SDL_Event& event, bool isClaimed);
    void setPaused(bool isPaused);
    void runFrame(WindowOverlay* overlay);
    void adaptQuality(FramePacer::Clock::duration frameTime);

    Window _window;
    Renderer _renderer;
    Rumbler _rumbler;
    FramePacer _pacer;
    int _slowFrames = 0;
    bool _isClosing = false;
};

} // namespace Engine
