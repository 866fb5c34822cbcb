/*
 * Plays short clips on a small figure and checks the poses, events and waits that come of them,
 * frame by frame. Most numbers rest on two clips: Reach moves the hand evenly by 6 in a second,
 * and Lift turns the arm to 80 degrees in a loop of half a second. Sixty frames make a second, so
 * 15 frames of Reach give 1.5. Listeners write into Notes, whose order shows which events fired.
 * The last test puts the animator on top, which picks the clips by state.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

// A whole number travels through the clip as a float. Rounding on the way back matters, since a
// blended 4.9999 would otherwise be cut down to 4.
constexpr ClipProperty<float> LayerNumber{{
    [](SceneObject& object) { return Pack(object.Layer); },
    [](SceneObject& object, Vec4 value) { object.Layer = static_cast<int>(std::lround(value.x)); },
}};

class ClipTest : public EngineTest {
protected:
    // The hand rests at a height of 2, which tells an offset from the rest pose apart from a plain
    // position.
    ClipTest() { Hand->SetLocalPosition({0, 2, 0}); }

    std::function<void()> Note(std::string what) {
        return [this, what] { Notes.push_back(what); };
    }

    float Reached() const { return Hand->LocalPosition().z; }

    ObjectRef Figure = SceneObject::Create("Figure");
    // A Body stands between figure and arm, yet the clips say "Arm" and "Arm/Hand": a path need
    // not name each joint on the way.
    ObjectRef Arm = SceneObject::Create("Arm", SceneObject::Create("Body", Figure));
    ObjectRef Hand = SceneObject::Create("Hand", Arm);
    Ref<ClipPlayer> Player = Figure->Add<ClipPlayer>();
    ClipPtr Reach = ClipBuilder("Reach", 1).Offset("Arm/Hand", {{0, {0, 0, 0}}, {1, {0, 0, 6}, Ease::Linear}}).Build();
    // The figure has no "Tail", so each use of this clip also shows that a track without a joint
    // is passed over.
    ClipPtr Lift = ClipBuilder("Lift", 0.5f).Loops().Pose("Arm", {0, 0, 80}).Pose("Tail", {1, 2, 3}).Build();
    std::vector<std::string> Notes;
};

TEST_F(ClipTest, KeysEveryKindOfValueAndLetsGoAtTheEnd) {
    ClipBuilder clip("All", 1);
    clip.Position("", {{0, {1, 0, 0}}, {1, {3, 0, 0}}});
    // Halfway through 540 degrees is 270. Blending the end rotations the short way would give 90
    // instead, as 540 ends up at 180.
    clip.Rotation("Arm", {{0, {0, 0, 0}}, {1, {0, 540, 0}}});
    clip.UniformScale("Body", {{0, 0}, {1, 4}});
    clip.Active("Hand", {{0, false}, {0.75f, true}});
    clip.Property("Hand", LayerNumber, {{0, 0}, {1, 10}});
    Player->Play(clip.Build());
    EXPECT_EQ(Figure->LocalPosition().x, 1) << "the first frame shows at once";
    RunFrames(30);
    EXPECT_NEAR(Arm->LocalEuler().y, 270, 0.1f);
    EXPECT_NEAR(Arm->Parent()->LocalScale().y, 2, 1e-3f);
    EXPECT_FALSE(Hand->IsActive());
    EXPECT_EQ(Hand->Layer, 5);
    RunFrames(30);
    EXPECT_TRUE(Hand->IsActive());
    EXPECT_EQ(Figure->LocalPosition().x, 3);

    // The clip is over, so the player must not write its last key over this.
    Figure->SetLocalPosition({});
    RunFrames();
    EXPECT_EQ(Figure->LocalPosition().x, 0);
}

TEST_F(ClipTest, CrossFadeBringsUnkeyedJointsBackToRest) {
    Player->Play(Lift, 1);
    EXPECT_NEAR(Arm->LocalEuler().z, 80, 0.01f) << "there is nothing to fade from";
    Player->Play(Reach, 0.5f);
    // After 15 frames the fade is half done: the arm is at half of 80, and the hand at half of the
    // 1.5 that Reach has got to.
    RunFrames(15);
    EXPECT_NEAR(Arm->LocalEuler().z, 40, 0.1f);
    EXPECT_NEAR(Reached(), 0.75f, 1e-3f);
    RunFrames(15);
    EXPECT_EQ(Arm->LocalRotation(), Quat());
    EXPECT_NEAR(Reached(), 3, 1e-3f);

    Player->Stop();
    RunFrames();
    EXPECT_NEAR(Reached(), 3, 1e-3f);
    // Without a fade the hand, which Lift does not key, is back at rest at once.
    Player->Play(Lift);
    EXPECT_EQ(Hand->LocalPosition(), Vec3(0, 2, 0));
}

// Tracks that key one value throughout, as a still hand in a dance, give the same pose as any other track.
TEST_F(ClipTest, ATrackHeldStillKeepsItsValueAddedToTheRestPose) {
    const ClipPtr still = ClipBuilder("Still", 1)
                              .Loops()
                              .Offset("Arm/Hand", {{0, {0, 0, 1}}, {0.5f, {0, 0, 1}, Ease::OutBack}, {1, {0, 0, 1}}})
                              .Rotation("Arm", {{0, {0, 30, 0}}, {1, {0, 30, 0}}})
                              .Build();
    Player->Play(still);
    // The frames looked at are 0, 17 and 34, so both halves of the offset track are sampled
    // between their keys.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Hand->LocalPosition(), Vec3(0, 2, 1));
        EXPECT_NEAR(Arm->LocalEuler().y, 30, 1e-3f);
        RunFrames(17);
    }
    Player->Play(Reach, 0.5f);
    RunFrames(15);
    EXPECT_NEAR(Arm->LocalEuler().y, 15, 0.1f) << "blended with the rest pose, which the other clip leaves";
}

TEST_F(ClipTest, FinishedClipRestartsWithoutItsOldEvents) {
    const Playback playback = Player->Play(Reach).AtSpeed(2).At(1, Figure, Note("end")).At(0, Figure, Note("start"));
    const Task<> wait = playback.AsTask();
    RunFrames(15);
    // Playing a clip that is still running gives back the same playback and does not start it
    // again: at double speed it still ends on frame 30, as 15 + 14 + 1.
    EXPECT_EQ(Player->Play(Reach), playback);
    RunFrames(14);
    EXPECT_FALSE(wait.IsDone());
    RunFrames();
    EXPECT_TRUE(wait.HasSucceeded());
    RunFrames(5);
    EXPECT_EQ(playback.NormalizedTime(), 1);

    // Once finished, the clip does start again, at normal speed and without listeners: 30 frames
    // now bring it to 0.5, and Notes gains nothing.
    Player->Play(Reach);
    RunFrames(30);
    EXPECT_NEAR(playback.NormalizedTime(), 0.5f, 1e-3f);
    RunFrames(40);
    EXPECT_THAT(Notes, ElementsAre("start", "end"));
}

TEST_F(ClipTest, LoopCountsOnRepeatsItsEventsAndRestsWhileSwitchedOff) {
    const Playback playback = Player->Play(Lift).At(0.5f, Figure, Note("half")).At(1, Figure, Note("end"));
    RunSeconds(0.8f);
    Figure->SetActive(false);
    RunSeconds(1);
    // 0.8 s are 1.6 rounds of half a second. The second spent switched off does not count.
    EXPECT_NEAR(playback.NormalizedTime(), 1.6f, 1e-3f);
    EXPECT_THAT(Notes, ElementsAre("half", "end", "half"));
    EXPECT_THROW(Player->Play(nullptr), Error);
}

// The pose of a figure out of view is put off, not its clip's time nor its events; it is shown once it comes into
// view, also when its clip has ended in between.
TEST_F(ClipTest, AFigureOutOfViewIsPosedAgainWhenItComesIntoView) {
    const ObjectRef lens = SceneObject::Create("Lens");
    lens->SetPosition({0, 2, -10});
    lens->Add<Camera>();
    Player->PoseOnlyInView(2);
    Player->Play(Reach).At(0.5f, Figure, Note("half"));
    RunSeconds(0.25f);
    EXPECT_NEAR(Reached(), 1.5f, 1e-3f);

    // The camera now looks away from the figure.
    lens->SetLocalEuler({0, 180, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(Reached(), 1.5f, 1e-3f) << "not posed out of view";
    EXPECT_THAT(Notes, ElementsAre("half"));
    RunSeconds(0.5f);
    EXPECT_EQ(Player->Current().NormalizedTime(), 1);

    lens->SetLocalEuler({0, 0, 0});
    RunFrames();
    EXPECT_EQ(Reached(), 6);
}

TEST_F(ClipTest, EventsMayReplaceTheClipOrDestroyThePlayer) {
    // Both listeners are due at the same time. The first replaces the clip, so the second must not
    // be called any more.
    Player->Play(Reach).At(0.5f, Figure, [this] { Player->Play(Lift, 1); }).At(0.5f, Figure, Note("replaced"));
    const Task<> replaced = Player->Current().AsTask();
    RunSeconds(0.6f);
    // Being replaced ends a wait normally, whereas the player's destruction further down cancels
    // it.
    EXPECT_TRUE(replaced.HasSucceeded());

    const Playback playback = Player->Play(Reach);
    playback.At(0.7f, Figure, [this] { Hand->Destroy(); }).At(0.8f, Hand, Note("listener is gone"));
    // The last listener belongs to the application, which outlives the figure, so it can stay
    // silent only because the player has gone.
    playback.At(0.9f, Figure, [this] { Figure->Destroy(); }).At(1, &*App, Note("player is gone"));
    const Task<> destroyed = playback.AsTask();
    RunSeconds(1);
    EXPECT_THROW(destroyed.Result(), Cancelled);
    EXPECT_FALSE(playback.AtSpeed(2).IsPlaying());
    EXPECT_TRUE(Notes.empty());
}

TEST_F(ClipTest, AnimatorFollowsItsTriggersAndParameters) {
    const auto animator = Figure->Add<Animator>({
        ._states = {{"Lift", Lift}, {"Reach", Reach, 2}},
        ._transitions = {{.To = "Reach", .Trigger = "Go", .Integer = "Pattern", .Equals = 2},
                         {.From = "Reach", .To = "Lift", .AtEnd = true}},
        ._firstState = "Lift",
    });
    // The trigger alone is not enough while Pattern is not 2. It stays set and takes effect as
    // soon as the number fits.
    animator->SetTrigger("Go");
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "Lift");
    animator->SetInteger("Pattern", 2);
    RunFrames(30);
    EXPECT_EQ(animator->CurrentState(), "Reach");
    EXPECT_EQ(Reached(), 6);
    // Pattern is still 2 here, so a trigger left standing would lead back to Reach.
    RunFrames(30);
    EXPECT_EQ(animator->CurrentState(), "Lift") << "the trigger is used up";
    EXPECT_EQ(Reached(), 0);

    animator->Play("Reach", 0.5f);
    EXPECT_EQ(Reached(), 3);
    // Naming the state that is already current starts it again from 0.
    animator->Play("Reach");
    EXPECT_EQ(Reached(), 0);
    EXPECT_THROW(animator->Play("Dance"), Error);
}

} // namespace
} // namespace Engine
