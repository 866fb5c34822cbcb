/*
 * Runs the application on a clock that each step moves by one frame's length, whatever the real
 * time, and draws offscreen when asked. The graphics are made at the first drawing or reading.
 */
#include "engine/host/headless_host.h"

#include "engine/host/offscreen_context.h"
#include "engine/render/render_frame.h"
#include "engine/runtime/application.h"
#include "engine/runtime/screen.h"

namespace Engine {

struct HeadlessHost::Graphics {
    // Declared before the renderer so that it is destroyed after it.
    OffscreenContext Context;
    Renderer Drawing;

    // Runs before the members are destroyed, so the renderer goes while its own context is the
    // current one.
    ~Graphics() { Context.MakeCurrent(); }
};

HeadlessHost::HeadlessHost(HeadlessSettings settings) : _settings(std::move(settings)) {}

// Defaulted here, where `Graphics` is a complete type, as deleting it requires.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::Step() {
    AdvanceClock(std::chrono::nanoseconds(std::chrono::seconds(1)) / _settings.FramesPerSecond);
    Application::Current().RunFrame(FrameSeconds());
}

RenderStats HeadlessHost::Draw() {
    return Draw(RenderFrame::CaptureScreen());
}

RenderStats HeadlessHost::Draw(const RenderFrame& frame) {
    Renderer& drawing = renderer();
    const RenderStats stats = drawing.Draw(frame);
    drawing.Finish();
    return stats;
}

Bitmap HeadlessHost::Picture() {
    return renderer().ReadPicture();
}

Bitmap HeadlessHost::Screenshot() {
    Draw();
    Bitmap window(Screen::WindowSize(), Renderer::BarColor);
    const Rect viewport = Screen::Viewport();
    // The viewport's y runs up from the bottom, the bitmap's rows down from the top: in a window
    // 1000 high, a viewport from 50 to 850 starts at row 150.
    window.Paste(Picture(), Vec2i(viewport.Min.x, window.Height() - static_cast<int>(viewport.Max.y)));
    return window;
}

WallTime HeadlessHost::WallClock() const {
    return _settings.StartTime + std::chrono::duration_cast<WallTime::duration>(_elapsed);
}

Renderer& HeadlessHost::renderer() {
    if (!_graphics) {
        _graphics = std::make_unique<Graphics>();
    }
    _graphics->Context.MakeCurrent();
    return _graphics->Drawing;
}

} // namespace Engine
