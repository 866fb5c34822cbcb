/*
 * Runs the real window host without a display and checks its input, pause notices and timing. A
 * script hangs in the host as its overlay: each drawn frame runs one step, which queues SDL events
 * or looks at what the events of the step before have done. When no steps are left, the script
 * ends the process's run by a signal. The frame pacer is tested by itself with made-up times, so
 * nothing there really waits.
 */
#include "engine/base/error.h"
#include "engine/host/desktop.h"
#include "engine/host/window_host.h"
#include "engine/input/pointer.h"
#include "engine/runtime/frame.h"
#include "support/engine_test.h"

#include <SDL.h>

#include <csignal>

namespace Engine {
namespace {

using ::testing::ElementsAre;

// Merely queues the event. The host sees it when it next reads the queue, so its effect is checked
// one step later.
void pushButton(SDL_EventType type, Vec2i point, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{.button = {.type = type, .button = button, .x = point.x, .y = point.y}};
    SDL_PushEvent(&event);
}

void pushWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}};
    SDL_PushEvent(&event);
}

/// Does one step of a script after each drawn frame, and then asks the process to end.
struct Script : WindowOverlay {
    std::deque<std::function<void()>> Steps;
    SDL_Window* Handle = nullptr;
    bool ClaimsEvents = false;

    void Attach(SDL_Window* window, void* /*glContext*/) override { Handle = window; }
    bool HandleEvent(const SDL_Event& /*event*/) override { return ClaimsEvents; }

    void Draw() override {
        if (Steps.empty()) {
            std::raise(SIGTERM);
            return;
        }
        // The step is removed after it has run, since removing it first would destroy the function
        // being called.
        Steps.front()();
        Steps.pop_front();
    }
};

class WindowHostTest : public EngineTest {
protected:
    // SDL reads this when its video part starts, so it has to be set before a WindowHost is made.
    WindowHostTest() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
    ~WindowHostTest() override { unsetenv("SDL_VIDEODRIVER"); }

    Script Player;
};

TEST_F(WindowHostTest, TheLeftButtonIsAFingerOnTheScreenButNotOnTheBarsOrTheOverlay) {
    // In a window of 380 by 320 the 9:16 screen is 180 wide, from x = 100 to 280. A press at 50 is
    // on the bar. One at 145, 80 is a quarter across and a quarter down, which is 270, 1440 with y
    // counted from below.
    Player.Steps = {
        [&] { SDL_SetWindowSize(Player.Handle, 380, 320); },
        [] {
            pushButton(SDL_MOUSEBUTTONDOWN, {50, 80});
            pushButton(SDL_MOUSEBUTTONDOWN, {190, 80}, SDL_BUTTON_RIGHT);
        },
        [] {
            EXPECT_FALSE(Pointer::IsHeld());
            pushButton(SDL_MOUSEBUTTONDOWN, {145, 80});
        },
        [] {
            EXPECT_TRUE(Pointer::WentDown());
            EXPECT_EQ(Pointer::Position(), Vec2(270, 1440));
            // No button release is sent: losing the focus has to lift the finger.
            pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
        },
        [&] {
            EXPECT_TRUE(Pointer::WentUp());
            Player.ClaimsEvents = true;
            pushButton(SDL_MOUSEBUTTONDOWN, {145, 80});
        },
        [] { EXPECT_FALSE(Pointer::IsHeld()); },
    };
    EXPECT_EQ(WindowHost("Test").Run(&Player), EXIT_SUCCESS);
    // Shows that the run did not end before each step had its turn.
    EXPECT_TRUE(Player.Steps.empty());
}

TEST_F(WindowHostTest, ReportsPausedWhileMinimisedAndBeforeItEnds) {
    std::vector<bool> notices;
    Frame::OnPauseChanged().Subscribe(&*App, [&](bool isPaused) {
        notices.push_back(isPaused);
        // Asks for the window back from within the notice, so that the run can go on to its end
        // and the last notice.
        pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    Player.Steps = {[] { pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); }};
    EXPECT_EQ(WindowHost("Test").Run(&Player), EXIT_SUCCESS);
    EXPECT_THAT(notices, ElementsAre(true, false, true));
}

TEST_F(WindowHostTest, SaysSoWhenThereIsNoDisplay) {
    setenv("SDL_VIDEODRIVER", "absent", 1);
    EXPECT_THAT([] { WindowHost("Test"); }, ::testing::ThrowsMessage<Error>(::testing::HasSubstr("no display")));
}

TEST(FramePacer, HoldsSixtyFramesASecondDespiteOversleepingAndDoesNotRushAfterAStall) {
    using namespace std::chrono_literals;
    const FramePacer::Clock::time_point start;
    FramePacer pacer;
    pacer.Restart(start);
    int frames = 0;
    // Each frame wakes 2 ms late. If the delays added up, a second would hold about 54 frames
    // instead of 60.
    for (auto now = start; now < start + 1s; now = pacer.NextFrameDue() + 2ms) {
        pacer.BeginFrame(now);
        ++frames;
    }
    EXPECT_EQ(frames, 60);

    pacer.BeginFrame(start + 5s);
    // The frames missed in the stall are dropped, not made up for.
    EXPECT_GT(pacer.NextFrameDue(), start + 5s);
    pacer.Restart(start + 60s);
    // After a restart the first frame counts as a sixtieth of a second, however long the break
    // was.
    EXPECT_NEAR(pacer.BeginFrame(start + 60s), 1.0f / 60, 1e-5f);
}

TEST(Desktop, AnInstallationKeepsItsOwnId) {
    // Each directory stands for one installation.
    const TemporaryDirectory one;
    const TemporaryDirectory other;
    const std::string id = Desktop::InstallationId(one.Path());
    EXPECT_EQ(Desktop::InstallationId(one.Path()), id);
    EXPECT_NE(Desktop::InstallationId(other.Path()), id);
}

} // namespace
} // namespace Engine
