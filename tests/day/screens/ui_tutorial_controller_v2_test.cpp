/*
 * Tests a hint that closes once it has been touched and its lock time is over, in either order.
 * The fixture instantiates the hint from a template and counts its close callbacks, while touches
 * go in through the pointer queue.
 */
#include "day/screens/ui_tutorial_controller_v2.h"

#include "content/ui/hints.h"
#include "engine/input/pointer.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/ui_queries.h"
#include "support/engine_test.h"

namespace Pellbrook {
namespace {

class TutorialOverlayTest : public EngineTest {
protected:
    TutorialOverlayTest() {
        const ObjectTemplate level("Level", [this](Builder root) { Hint = Content::TapHint(root, "LOADING", {0, 0}); });
        level.Instantiate();
        Hint->SetOnCloseCallback([this] { ++Closings; });
    }

    void Tap() {
        Pointer::Push({Touch::Kind::Down, {100, 100}});
        Pointer::Lift();
    }

    bool IsShown() const { return Hint->Object()->IsActive(); }

    Ref<UITutorialControllerV2> Hint;
    int Closings = 0;
};

TEST_F(TutorialOverlayTest, ClosesAfterBothATouchAndItsUnscaledLockTime) {
    EXPECT_FALSE(IsShown());
    // Game time stands still from here, so the lock can run out only in unscaled time.
    Time::SetScale(0);
    Hint->SetLockTime(1);
    Hint->Show();
    RunSeconds(0.2f);
    Tap();
    // The touch came at 0.2 seconds, but at 0.95 the lock of 1 second still holds; at 1.05 the
    // hint is gone.
    RunSeconds(0.75f);
    EXPECT_TRUE(IsShown());
    RunSeconds(0.1f);
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Closings, 1);

    Hint->Show();
    RunSeconds(3);
    EXPECT_TRUE(IsShown()) << "The earlier touch is forgotten";
    Hint->Hide();
    // Hide closes the hint without the callback, so the count stays at 1.
    EXPECT_EQ(Closings, 1);
}

TEST_F(TutorialOverlayTest, WithNoLockTimeAFingerThatIsStillDownClosesIt) {
    // The touch begins five frames before the hint shows and is not lifted, so a finger held down
    // is enough, without a new press.
    Pointer::Push({Touch::Kind::Down, {100, 100}});
    RunFrames(5);
    Hint->Show();
    RunFrames();
    EXPECT_FALSE(IsShown());
}

TEST_F(TutorialOverlayTest, KeepsItsOwnTextUntilGivenAnotherAndLetsTouchesThrough) {
    Hint->Show();
    RunSeconds(0.5f);
    ASSERT_EQ(VisibleTexts().size(), 1U);
    EXPECT_EQ(VisibleTexts().front()->GetText(), "Loading…");
    EXPECT_FALSE(PointerTarget::At({540, 960}).Hit);

    Hint->SetText("Other");
    // A new text waits for the next Show and does not replace the one on display.
    EXPECT_EQ(VisibleTexts().front()->GetText(), "Loading…");
    Hint->Show();
    EXPECT_EQ(VisibleTexts().front()->GetText(), "Other");
}

} // namespace
} // namespace Pellbrook
