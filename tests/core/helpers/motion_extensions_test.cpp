/*
 * Runs tweens, camera blends, clips and an animated button on one object, Box, and checks when
 * their waits end. Listen and Note append a word to one shared string for each thing heard, and
 * TakeNotes empties it, so an expectation sees just what happened since the last one. Time moves
 * only through RunFrames and RunSeconds; the expected values take 60 frames as a second, so 30
 * frames are 0.5 s.
 */
#include "core/helpers/animator_extensions.h"
#include "core/helpers/camera_brain_extensions.h"
#include "core/helpers/clip_player_extensions.h"
#include "core/helpers/rebind_animation_button_scale.h"
#include "core/helpers/transform_extensions.h"
#include "core/helpers/tween_extensions.h"
#include "core/helpers/virtual_camera_extensions.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace Pellbrook {
namespace {

class MotionExtensionsTest : public EngineTest {
protected:
    // The subscription is tied to Box's object. A stream that ends without a value leaves "end "
    // alone, which is how the tests tell a kill from a completion.
    Subscription Listen(const Observable<>& stream) {
        return stream.Subscribe(Box.Object(), Note("value "), Note("end "));
    }

    std::function<void()> Note(std::string what) {
        return [this, what] { _notes += what; };
    }

    std::string TakeNotes() { return std::exchange(_notes, {}); }
    // The linear ease makes x easy to predict: half way through the second it is 1.
    Tween Slide() const { return Tween::LocalMoveX(Box.At({}), 2, 1).Eased(Ease::Linear); }

    Builder Box{SceneObject::Create("Box")};
    // The first key is 2 and not 1, so a scale set by the clip can't be mistaken for the default
    // one.
    ClipPtr Pulse = ClipBuilder("Pulse", 1).Loops().UniformScale("", {{0, 2}, {1, 4}}).Build();

private:
    std::string _notes;
};

TEST_F(MotionExtensionsTest, TweenStreamsTellCompletionFromAKill) {
    // The tween is paused, so PlayAsync has to start it. It must also keep the tween's own
    // callback, which is heard before the stream.
    const Tween completing = Slide().Paused().OnComplete(Box.Object(), Note("own "));
    Listen(TweenExtensions::PlayAsync(completing));
    RunSeconds(1);
    EXPECT_EQ(TakeNotes(), "own value end ");

    const Tween killed = Slide();
    Listen(TweenExtensions::PlayAsync(killed));
    killed.Kill();
    EXPECT_EQ(TakeNotes(), "end ");
    // This tween is dead already, and by a kill, yet a late listener gets a value and the end at
    // once instead of waiting forever.
    Listen(TweenExtensions::OnCompleteAsObservable(killed));
    EXPECT_EQ(TakeNotes(), "value end ");

    // Unlike PlayAsync, this call takes the place of the callback the tween had, so "replaced " is
    // never noted.
    Listen(TweenExtensions::OnCompleteAsObservable(Slide().OnComplete(Box.Object(), Note("replaced "))));
    RunSeconds(1);
    EXPECT_EQ(TakeNotes(), "value end ");
    EXPECT_THROW(TweenExtensions::PlayAsync(killed, static_cast<TweenCancelBehaviour>(4)), Error);
}

TEST_F(MotionExtensionsTest, DisposingAppliesTheCancelBehaviourUnheard) {
    // Each row holds the behaviour, the x it leaves and the callbacks it runs. Box is not put back
    // between rows, so Kill has to come first: only from 0 is half the way to 2 equal to 1.
    const std::tuple<TweenCancelBehaviour, float, std::string> cases[] = {
        {TweenCancelBehaviour::Kill, 1, ""},
        {TweenCancelBehaviour::KillWithCompleteCallback, 2, "own "},
        {TweenCancelBehaviour::Complete, 2, "own "},
        {TweenCancelBehaviour::CompleteWithSequenceCallback, 2, "nested own "},
    };
    for (const auto& [behaviour, x, notes] : cases) {
        const Tween tween =
            Sequence(Box.Object()).Append(Slide()).Call(Note("nested ")).OnComplete(Box.Object(), Note("own "));
        const Subscription wait = Listen(TweenExtensions::PlayAsync(tween, behaviour));
        RunFrames(30);
        wait.Dispose();
        // The 30 frames before and these 40 pass the tween's full second, so one that was still
        // running would show itself by a changed x or a late note.
        RunFrames(40);
        EXPECT_NEAR(Box->LocalPosition().x, x, 1e-3f);
        EXPECT_EQ(TakeNotes(), notes);
    }
}

TEST_F(MotionExtensionsTest, TimedBlendOverridesTheBrainsEntryOnlyWhileItRuns) {
    const CustomBlend slow{"A", "B", {BlendStyle::Linear, 2}};
    const auto brain = Box.Child("Lens").With<Camera>().Add<CameraBrain>({._customBlends = CustomBlends{slow}});
    const auto a = Box.Child("A").Add<VirtualCamera>();
    const auto b = Box.Child("B").At({4, 0, 0}).Inactive().Add<VirtualCamera>();
    RunFrames();

    Listen(VirtualCameraExtensions::BlendAsync(a, b, 0.5f));
    // The timed entry stands before the brain's own one for the same pair, and the 2 s entry stays
    // in the list meanwhile.
    EXPECT_EQ(brain->BlendList(), (CustomBlends{{"A", "B", {BlendStyle::EaseInOut, 0.5f}}, slow}));
    RunFrames(30);
    EXPECT_EQ(TakeNotes(), "");
    // The 0.5 s are 30 frames, and the wait ends on the frame after them.
    RunFrames();
    EXPECT_EQ(TakeNotes(), "value end ");
    EXPECT_EQ(brain->Object()->Position().x, 4);
    EXPECT_EQ(brain->BlendList(), CustomBlends{slow});
    EXPECT_FALSE(a->Object()->IsActive());

    CustomBlend found;
    EXPECT_TRUE(CameraBrainExtensions::TryGetCustomBlend(brain, "A", "B", found));
    EXPECT_EQ(found, slow);
    // An entry counts for one direction only: A to B is listed, B to A is not.
    EXPECT_FALSE(CameraBrainExtensions::TryGetCustomBlend(brain, "B", "A", found));
    EXPECT_FALSE(CameraBrainExtensions::RemoveCustomBlend(brain, found));

    Listen(VirtualCameraExtensions::BlendAsync(a, b));
    RunFrames(2);
    EXPECT_EQ(TakeNotes(), "value end ") << "it is the active camera already";

    const Subscription orphan = Listen(VirtualCameraExtensions::BlendAsync(b, a, 1, BlendStyle::Linear));
    // The brain goes while the blend is under way. Nothing is expected afterwards; the test is
    // that disposing the wait copes with a brain that is gone.
    brain->Object()->Destroy();
    RunFrames();
    orphan.Dispose();
}

TEST_F(MotionExtensionsTest, AnimatorAndClipWaitsEndAfterOnePassOfALoop) {
    const auto animator = Box.Child("Screen").Add<Animator>({._states = {{"Show", Pulse}}});
    const Task<> shown = AnimatorExtensions::PlayAsync(animator, "Show");
    const auto player = Box.Add<ClipPlayer>();
    // A wait disposed at once must stay silent, or its words would mix with those of the next one.
    Listen(ClipPlayerExtensions::PlayAsync(player, Pulse)).Dispose();
    // At speed 2 the 1 s clip passes once in 30 frames. After 59 frames it is near the end of its
    // second pass, but the wait has been heard only once. The animator plays at normal speed and
    // needs 60.
    Listen(ClipPlayerExtensions::PlayAsync(player, ClipTransition{.Source = Pulse, .Speed = 2}));
    RunFrames(29);
    EXPECT_EQ(TakeNotes(), "");
    RunFrames(30);
    EXPECT_EQ(TakeNotes(), "value end ");
    EXPECT_FALSE(shown.IsDone());
    RunFrames(2);
    EXPECT_TRUE(shown.HasSucceeded());
}

TEST_F(MotionExtensionsTest, SyncGoesToWhereTheDestinationWas) {
    const Builder dest = Builder(SceneObject::Create("Dest")).At({3.4f, 0, 0}).Turned({0, 90, 0});
    TransformExtensions::TweenSync(Box, dest, 1, true);
    // The destination is destroyed before any frame runs, so the tween must have read its place
    // and turn when it was made. The position ends on a whole number, 3.4 as 3.
    dest->Destroy();
    RunSeconds(1);
    EXPECT_EQ(Box->Position(), Vec3(3, 0, 0));
    EXPECT_NEAR(Box->Euler().y, 90, 0.01f);
}

TEST_F(MotionExtensionsTest, ButtonShownAgainStartsFromItsDefaultScale) {
    Box.Add<Animator>({._states = {{"Pulse", Pulse}}, ._firstState = "Pulse"});
    Box.Add<RebindAnimationButtonScale>({._button = Box.Add<Button>()});
    RunFrames(30);
    Box->SetActive(false);
    Box->SetActive(true);
    // No frame has run since the object was switched on, so the reset to 1 must happen in the
    // switching itself. The clip then starts over from 2; at an even pace one frame adds 2/60,
    // about 0.03, hence the tolerance.
    EXPECT_EQ(Box->LocalScale(), Vec3(1));
    RunFrames();
    EXPECT_NEAR(Box->LocalScale().x, 2, 0.05f);
}

} // namespace
} // namespace Pellbrook
