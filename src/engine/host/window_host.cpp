/*
 * Drives the application from a real window. Each turn of the loop refreshes the screen size,
 * drains SDL's events, and then either sleeps while paused or runs, draws and presents one frame.
 * Mouse events become touches in screen coordinates for Pointer, while window events pause, resume
 * or resize the game. The pacer supplies each frame's time and the moment the next is due, and the
 * measured frame times decide when smoothing is made cheaper.
 */
#include "engine/host/window_host.h"

#include "engine/base/log.h"
#include "engine/host/desktop.h"
#include "engine/input/pointer.h"
#include "engine/render/render_frame.h"
#include "engine/runtime/application.h"
#include "engine/runtime/screen.h"

#include <SDL.h>

#include <thread>

namespace Engine {
namespace {

/// A signal to end the process does not wake a wait for events, so the wait is cut short now and then.
constexpr int LongestSleepMs = 250;

// A frame longer than this, slower than 25 a second, counts as slow.
constexpr std::chrono::milliseconds SlowFrame{40};
constexpr int MostSlowFrames = 60;

} // namespace

WindowHost::WindowHost(const std::string& title) : _window(title) {}

int WindowHost::Run(WindowOverlay* overlay) {
    Application& application = Application::Current();
    if (overlay != nullptr) {
        overlay->Attach(_window.Handle(), _window.GlContext());
    }
    _pacer.Restart(FramePacer::Clock::now());
    while (!application.AbortReason()) {
        // Set before the events are taken, because pointer positions are mapped through the
        // screen's size.
        Screen::SetWindowSize(_window.PixelSize());
        takeEvents(overlay);
        if (_isClosing) {
            // As on a phone, the game goes to the background before it ends.
            setPaused(true);
            break;
        }
        if (application.IsPaused()) {
            // Passing null leaves the event that ends the wait in the queue, where takeEvents
            // finds it on the next turn.
            SDL_WaitEventTimeout(nullptr, LongestSleepMs);
        } else {
            runFrame(overlay);
        }
    }
    return application.AbortReason() ? EXIT_FAILURE : EXIT_SUCCESS;
}

std::string WindowHost::SystemLocale() const {
    return Desktop::Locale();
}

std::string WindowHost::DeviceId() const {
    return Desktop::InstallationId(Application::Current().Settings().FilesDirectory);
}

void WindowHost::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

void WindowHost::takeEvents(WindowOverlay* overlay) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // The overlay sees every event, even those it cannot claim: closing and window changes are
        // handled whatever it answers.
        const bool isClaimed = overlay != nullptr && overlay->HandleEvent(event);
        if (event.type == SDL_QUIT) {
            _isClosing = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            handleWindowEvent(event.window.event);
        } else {
            handlePointerEvent(event, isClaimed);
        }
    }
}

void WindowHost::handleWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button may be released over another window and never be reported here, which would
        // leave the finger held.
        Pointer::Lift();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        Screen::SetWindowSize(_window.PixelSize());
        break;
    default:
        break;
    }
}

void WindowHost::handlePointerEvent(const SDL_Event& event, bool isClaimed) {
    // A finger cannot leave the glass, so a drag beyond the screen runs along its edge.
    const auto push = [](Touch::Kind kind, Vec2 pixel) {
        Pointer::Push({kind, glm::clamp(Screen::FromWindow(pixel), Vec2(0), Screen::Size())});
    };
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (event.type == SDL_MOUSEMOTION && !isClaimed) {
        // Motion is sent on with or without a button down; Pointer drops moves that belong to no
        // touch.
        push(Touch::Kind::Move, _window.PointToPixel({event.motion.x, event.motion.y}));
    } else if (isButton && event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 pixel = _window.PointToPixel({event.button.x, event.button.y});
        // A release is passed on even when claimed or outside the viewport, since the press before
        // it may have reached the game. Without it the finger would stay down. One with no press
        // before it is dropped by Pointer.
        if (event.type == SDL_MOUSEBUTTONUP) {
            push(Touch::Kind::Up, pixel);
        } else if (!isClaimed && Screen::Viewport().Contains(pixel)) {
            push(Touch::Kind::Down, pixel);
        }
    }
}

void WindowHost::setPaused(bool isPaused) {
    Application& application = Application::Current();
    // A touch does not last across a pause, so it is lifted on the way in. On the way out the
    // pacer restarts only if the application really was paused: a window shown or maximized during
    // play must not disturb the timing.
    if (isPaused) {
        Pointer::Lift();
    } else if (application.IsPaused()) {
        _pacer.Restart(FramePacer::Clock::now());
    }
    application.SetPaused(isPaused);
}

void WindowHost::runFrame(WindowOverlay* overlay) {
    const FramePacer::Clock::time_point start = FramePacer::Clock::now();
    Application::Current().RunFrame(_pacer.BeginFrame(start));
    _renderer.Draw(RenderFrame::CaptureScreen());
    // The overlay draws after the game's picture is in the window and before the swap, or it would
    // be covered or come a frame late.
    _renderer.Present(Screen::WindowSize());
    if (overlay != nullptr) {
        overlay->Draw();
    }
    _window.Swap();
    // Taken after the swap but before the sleep, so the idle time that holds the frame rate down
    // does not count as slowness.
    adaptQuality(FramePacer::Clock::now() - start);
    std::this_thread::sleep_until(_pacer.NextFrameDue());
}

/// A machine that keeps falling behind gets the cheaper smoothing for the rest of the run.
void WindowHost::adaptQuality(FramePacer::Clock::duration frameTime) {
    // Slow frames add one and others take one away, never going below zero: 30 slow frames and
    // then 10 quick ones leave 20. An occasional hitch therefore fades, while 60 slow frames in a
    // row reach the limit. Nothing here switches the smoothing back.
    _slowFrames = std::clamp(_slowFrames + (frameTime > SlowFrame ? 1 : -1), 0, MostSlowFrames);
    if (_slowFrames == MostSlowFrames) {
        _renderer.SetAntiAliasing(AntiAliasing::EdgeFilter);
    }
}

} // namespace Engine
