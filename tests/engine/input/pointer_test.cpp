/*
 * Checks that touches pushed between two frames come out as flags for that frame, and that the
 * screen keeps its proportions in any window tried here.
 */
#include "engine/input/pointer.h"
#include "engine/runtime/screen.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using enum Touch::Kind;

struct PointerTest : EngineTest {
    /// Runs a frame and gives its flags: (d)own, (h)eld, (u)p.
    std::string After(std::initializer_list<Touch::Kind> touches) {
        for (const Touch::Kind kind : touches) {
            Pointer::Push({kind, {}});
        }
        RunFrames();
        return std::string(Pointer::WentDown() ? "d" : "") + (Pointer::IsHeld() ? "h" : "") +
               (Pointer::WentUp() ? "u" : "");
    }
};

TEST_F(PointerTest, QuickTapsAreNeitherLostNorMerged) {
    // The second press waits for the next frame, so its "d" is not swallowed by the first.
    EXPECT_EQ(After({Down, Up, Down}), "dhu");
    EXPECT_EQ(After({}), "dh");
    EXPECT_EQ(After({Move}), "h");
    EXPECT_EQ(After({Up}), "u");
    EXPECT_EQ(After({Move, Up}), "");
}

TEST_F(PointerTest, ADialogLiftsTheFingerAndHidesTheTouchThatClosesIt) {
    After({Down});
    const Subscription dialog = Pointer::Block(&*App);
    // No Up was pushed: the block itself ends the touch.
    EXPECT_EQ(After({}), "u");
    EXPECT_EQ(After({Up}), "");
    EXPECT_EQ(After({Down}), "");
    dialog.Dispose();
    EXPECT_EQ(After({Up}), "");
    EXPECT_EQ(After({Down}), "dh");
}

TEST_F(PointerTest, TheScreenFollowsTheWindowBetweenItsLimits) {
    const std::tuple<Vec2i, float, Vec2> cases[] = {
        {{540, 960}, 1920, {0, 0}},
        {{540, 1260}, 2520, {0, 0}},
        {{1000, 960}, 1920, {230, 0}},
        {{540, 1460}, 2520, {0, 100}},
    };
    // For 1000 by 960, the 1080 by 1920 screen is drawn at half size, 540 pixels wide, so its left
    // edge lies at (1000 - 540) / 2 = 230.
    for (const auto& [window, height, corner] : cases) {
        Screen::SetWindowSize(window);
        EXPECT_EQ(Screen::FromWindow(corner), Vec2(0, height));
        EXPECT_EQ(Screen::ToWindow(Screen::Size() * 0.5f), Vec2(window) * 0.5f);
    }
}

} // namespace
} // namespace Engine
