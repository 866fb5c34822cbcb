#include "engine/ui/canvas_readying.h"

#include "engine/runtime/application.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_batch.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_atlas.h"

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

namespace Engine {

namespace {

/// Enough to ready a board of pictures over the frames of the screen before it, and little beside a frame's 33 ms.
constexpr std::chrono::microseconds ReadyingTimePerFrame{3000};
/// A run that draws nothing does none of the work: what it asks for beyond this is let go, the oldest first.
constexpr std::size_t MostWaiting = 4096;
/// What has waited this many frames was for a screen that has come and gone meanwhile, undrawn: it is let go unpainted,
/// or its pictures would lie aside, never shown.
constexpr std::int64_t MostFramesWaiting = 1800;

struct Painting {
    std::function<void()> Paint;
    std::int64_t AskedIn = 0; ///< The frame.
};

struct Readying {
    std::deque<Painting> Waiting;
    std::int64_t LastFrame = -1;
    std::optional<float> PixelScale; ///< Of the last frame drawn.
};

} // namespace

void CanvasReadying::Ready(const SceneObject& root) {
    Readying& readying = Service<Readying>();
    std::vector<Painting> work;
    // Asked before any frame is drawn, as a level run alone is, it takes the scale the screen is drawn at: with none,
    // a picture would be readied at a size that drawing never asks for.
    CanvasBatch batch(readying.PixelScale.value_or(Screen::Viewport().Size().x / Screen::Width));
    for (const Ref<Canvas>& canvas : root.GetAllInChildren<Canvas>(Search::IncludeInactive)) {
        WalkCanvasWhole(*canvas, [&](const RectTransform& rect, const InheritedLook& look) {
            for (const Ref<Component>& component : rect.Object()->Components()) {
                if (const Ref<Graphic> graphic = component.As<Graphic>()) {
                    batch.Begin(rect, look);
                    if (std::function<void()> painting = graphic->Readying(batch)) {
                        work.push_back({std::move(painting), Time::FrameCount()});
                    }
                }
            }
        });
    }
    // Ahead of what was asked for before: a screen is mostly readied while the one before it shows, and the one asked
    // for last is shown first.
    readying.Waiting.insert(readying.Waiting.begin(), std::make_move_iterator(work.begin()),
                            std::make_move_iterator(work.end()));
    if (readying.Waiting.size() > MostWaiting) {
        readying.Waiting.resize(MostWaiting);
    }
}

void CanvasReadying::Work(float pixelScale) {
    Readying& readying = Service<Readying>();
    readying.PixelScale = pixelScale;
    if ((readying.Waiting.empty() && !UiAtlas::IsPainting()) ||
        std::exchange(readying.LastFrame, Time::FrameCount()) == Time::FrameCount()) {
        return;
    }
    while (!readying.Waiting.empty() && Time::FrameCount() - readying.Waiting.back().AskedIn > MostFramesWaiting) {
        readying.Waiting.pop_back();
    }
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < ReadyingTimePerFrame) {
        // A large picture begun earlier goes on first, a part at a time.
        if (UiAtlas::PaintPart()) {
            continue;
        }
        if (readying.Waiting.empty()) {
            break;
        }
        const std::function<void()> painting = std::move(readying.Waiting.front().Paint);
        readying.Waiting.pop_front();
        painting();
    }
}

bool CanvasReadying::IsIdle() {
    return Service<Readying>().Waiting.empty() && !UiAtlas::IsPainting();
}

void CanvasReadying::Forget() {
    Service<Readying>().Waiting.clear();
    UiAtlas::ForgetReadied();
}

} // namespace Engine
