/*
 * Checks tweens by running frames and reading the box's position, the notes left by callbacks and
 * the tasks that wait on a tween. The tests cover timing, loops, sequences, paths and
 * cancellation, and what happens when targets, listeners or callbacks end things midway. Slide is
 * linear, so expected positions follow directly from the time elapsed.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    float X() const { return Box->LocalPosition().x; }
    Tween Slide(float to, float seconds) const { return Tween::LocalMoveX(Box, to, seconds).Eased(Ease::Linear); }

    std::function<void()> Note(std::string what) {
        return [this, what] { Notes.push_back(what); };
    }

    ObjectRef Box = SceneObject::Create("Box");
    std::vector<std::string> Notes;
};

TEST_F(TweenTest, EasesOutLandsExactlyAndThenDies) {
    const Vec3 goal(0.1f, 1e6f, -0.7f);
    Box->SetLocalPosition({100.1f, 0, 3});
    const Tween tween = Tween::LocalMove(Box, goal, 1).OnComplete(Box, Note("done"));
    const Task<> wait = tween.AsTask();
    RunFrames(30);
    // The default easing has covered three quarters halfway through: 100.1 - 0.75 * 100 = 25.1.
    EXPECT_NEAR(X(), 25.1f, 1e-3f);
    RunFrames(29);
    EXPECT_FALSE(wait.IsDone());
    RunFrames();
    // Equality is exact: the last frame has to land on the goal itself, without the rounding error
    // of an interpolation.
    EXPECT_EQ(Box->LocalPosition(), goal);
    EXPECT_TRUE(wait.HasSucceeded());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_TRUE(tween.AsTask().HasSucceeded());

    // A completed tween is dead, so Restart does nothing and the note is not repeated.
    tween.Restart();
    RunFrames(70);
    EXPECT_THAT(Notes, ElementsAre("done"));
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndMayLastNoTime) {
    Slide(2, 0).Relative().Delayed(0.5f);
    RunFrames(29);
    // Moved after 29 of the 30 frames of delay: the start is read as 5, so the relative goal is 7,
    // not 2.
    Box->SetLocalPosition({5, 0, 0});
    RunFrames();
    EXPECT_EQ(X(), 7);
}

TEST_F(TweenTest, CountsWholeNumbersBeyondTheReachOfAFloat) {
    std::vector<int> shown;
    // Near 100 million a float holds only multiples of 8, so steps of 1 would be lost if the value
    // passed through one.
    Tween::Value(Box, 100'000'001, 100'000'004, 3 * FrameTime, [&](int value) {
        shown.push_back(value - 100'000'000);
    }).Eased(Ease::Linear);
    RunFrames(5);
    EXPECT_THAT(shown, ElementsAre(2, 3, 4));
}

TEST_F(TweenTest, TurnsTheShortestOrTheFullWay) {
    struct Case {
        Vec3 From, To;
        Turn Way;
        Vec3 Halfway;
    };
    // From 350 to 30 the short way crosses 0, so halfway is 10. Pitches at and past 90 degrees
    // have several Euler forms for one rotation, which is why rotations are compared below. In the
    // last case a start read back as 359.999 would put halfway at 405 in place of 225.
    const Case cases[] = {
        {{0, 350, 0}, {0, 30, 0}, Turn::ShortestWay, {0, 10, 0}},
        {{0, 0, 0}, {-60, 0, 0}, Turn::ShortestWay, {-30, 0, 0}},
        {{30, 0, 0}, {30, 160, 0}, Turn::ShortestWay, {30, 80, 0}},
        {{120, 0, 0}, {160, 0, 0}, Turn::ShortestWay, {140, 0, 0}},
        {{90, 0, 70}, {50, 0, 70}, Turn::ShortestWay, {70, 0, 70}},
        {{-90, 0, 70}, {-50, 0, 70}, Turn::ShortestWay, {-70, 0, 70}},
        {{-0.001f, 90, 0}, {450, 90, 0}, Turn::FullWay, {225, 90, 0}},
    };
    for (const Case& turn : cases) {
        SCOPED_TRACE(&turn - cases);
        Box->SetLocalEuler(turn.From);
        Tween::LocalEuler(Box, turn.To, 1, turn.Way).Eased(Ease::Linear);
        RunFrames(30);
        EXPECT_LT(AngleBetween(Box->LocalRotation(), FromEuler(turn.Halfway)), 0.1f);
        RunFrames(30);
        EXPECT_LT(AngleBetween(Box->LocalRotation(), FromEuler(turn.To)), 0.1f);
    }
}

TEST_F(TweenTest, LoopsPausesAndPlaysBackwards) {
    const Tween swing = Slide(4, 1).Loops(Tween::Forever, LoopMode::BackAndForth);
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), 3, 1e-3f);
    swing.Pause();
    // An endless tween has no end to jump to, so this changes nothing. After the pause, time goes
    // on from 1.25 s to 2.25 s, a quarter into the third pass, where x is 1.
    swing.Complete();
    RunSeconds(1);
    swing.Play();
    RunSeconds(1);
    EXPECT_NEAR(X(), 1, 1e-3f);
    swing.Rewind();
    EXPECT_EQ(X(), 0);

    // Reusable keeps the tween alive after it ends. OnComplete is called on the way out only, so
    // two rounds leave two notes.
    const Tween emphasis = Slide(1, 0.5f).Reusable().Paused().OnComplete(Box, Note("out"));
    for (int round = 0; round < 2; ++round) {
        emphasis.Play();
        RunSeconds(1);
        EXPECT_EQ(X(), 1);
        emphasis.PlayBackwards();
        RunSeconds(1);
        EXPECT_EQ(X(), 0);
        EXPECT_FALSE(emphasis.IsPlaying());
    }
    EXPECT_THAT(Notes, ElementsAre("out", "out"));
}

TEST_F(TweenTest, SequenceKeepsItsOrderHoweverLongTheFrames) {
    // The sequence lasts 0.06 s: 70 short frames step through it, while one frame of 0.1 s passes
    // over it whole and must still make the calls in order.
    for (const float frameTime : {0.001f, 0.1f}) {
        Box->SetLocalPosition({});
        Notes.clear();
        Sequence(Box)
            .Append(Slide(1, 0.02f).Relative().OnComplete(Box, Note("first")))
            .Join(Tween::LocalMoveY(Box, 5, 0.03f))
            .Call([this] { Notes.push_back(fmt::format("at {} {}", X(), Box->LocalPosition().y)); })
            .Wait(0.01f)
            .Append(Slide(2, 0.02f).Relative())
            .Call(Note("last"))
            .OnComplete(Box, Note("all"));
        for (int frame = 0; frame < 70; ++frame) {
            App->RunFrame(frameTime);
        }
        // The call after the join waits for the longer move of 0.03 s, hence y is 5, and comes
        // before the next slide alters x.
        EXPECT_THAT(Notes, ElementsAre("first", "at 1 5", "last", "all"));
        EXPECT_EQ(X(), 3);
    }
}

TEST_F(TweenTest, SequenceLoopsAndCompletesWithOrWithoutItsCalls) {
    const auto make = [this] {
        return Sequence(Box).Call(Note("begin")).Append(Slide(1, 0.5f)).Append(Slide(3, 0.5f)).Call(Note("end"));
    };
    const Tween looping = make().Loops(2);
    RunSeconds(1.25f);
    // The second pass starts again from 0, not from the 3 where the first one ended.
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    EXPECT_THAT(Notes, ElementsAre("begin", "end", "begin"));
    looping.Complete();
    EXPECT_EQ(X(), 3);
    // Complete leaves out the pending end call; with NestedCalls::Make, below, both calls are
    // made, which takes the notes from 3 to 5.
    EXPECT_EQ(Notes.size(), 3);

    make().Complete(NestedCalls::Make);
    EXPECT_EQ(Notes.size(), 5);
    EXPECT_THROW(Sequence(Box).Append(Slide(1, 1).Loops(Tween::Forever)), Error);
}

TEST_F(TweenTest, FollowsAPathLookingAhead) {
    std::vector<int> reached;
    // The path runs from the box over 30 and then 10, in all 40 in 4 s. After 174 frames, 2.9 s,
    // the box is at 29; looking 0.05 of the path ahead, 2 units, it faces the point (1, 0, 30),
    // which is 45 degrees to the right.
    const PathOptions options{
        .LookAhead = 0.05f, .Listener = Box, .OnWaypoint = [&](int index) { reached.push_back(index); }};
    Tween::Along(Box, {{0, 0, 30}, {10, 0, 30}}, 4, options).Eased(Ease::Linear);
    RunFrames();
    EXPECT_THAT(reached, ElementsAre(0));
    RunFrames(173);
    EXPECT_NEAR(Box->Position().z, 29, 1e-2f);
    EXPECT_NEAR(Box->Euler().y, 45, 0.5f);
    RunSeconds(2);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2));
    EXPECT_NEAR(Box->Euler().y, 90, 0.1f);
}

TEST_F(TweenTest, CancelledWaitKillsOrCompletesIt) {
    for (const IfCancelled choice : {IfCancelled::Kill, IfCancelled::Complete}) {
        Box->SetLocalPosition({});
        const CancellationSource source;
        const Task<> wait = Slide(2, 1).AsTask(source.Token(), choice);
        RunFrames(30);
        source.Cancel();
        EXPECT_THROW(wait.Result(), Cancelled);
        RunFrames(5);
        // Killing leaves the box halfway at 1; completing puts it at the goal of 2.
        EXPECT_NEAR(X(), choice == IfCancelled::Kill ? 1 : 2, 1e-3f);
        EXPECT_THROW(Slide(2, 1).AsTask(source.Token(), choice).Result(), Cancelled);
    }
}

TEST_F(TweenTest, EndsWithItsTargetButNotWithItsListener) {
    const ObjectRef other = SceneObject::Create("Other");
    const Task<> doomed = Tween::Scale(other, 2, 1).OnComplete(Box, Note("doomed")).AsTask();
    // The sequence belongs to Box, so it goes on when the target of one step is destroyed. Its
    // listener is gone by the end, so no note is made.
    const Tween sequence = Sequence(Box).Append(Tween::MoveY(other, 1, 0.5f)).Append(Slide(1, 0.5f));
    sequence.OnComplete(other, Note("unheard"));
    Box->SetActive(false);
    RunFrames(10);
    other->Destroy();
    RunSeconds(1);
    EXPECT_THROW(doomed.Result(), Cancelled);
    EXPECT_EQ(X(), 1);
    EXPECT_TRUE(Notes.empty());
}

TEST_F(TweenTest, SurvivesWhatItsOwnCallbacksDo) {
    auto owner = std::make_unique<Owner>();
    // The callback destroys the tween's own target in the middle of an update; the tween must end
    // without completing.
    Tween::Value(owner.get(), 0.0f, 1.0f, 1, [&](float) { owner.reset(); }).OnComplete(Box, Note("never"));
    // The error is expected in the log once, so a tween whose callback raises may not run again on
    // the next frame.
    Tween::Value(Box, 0.0f, 1.0f, 1, [](float) { Raise("Broken"); });
    Sequence(Box).Wait(0.1f).Call([this] { Tween::KillAll(Box); }).Call(Note("never"));
    const ObjectRef other = SceneObject::Create("Other");
    Tween::MoveX(other, 1, 0.5f).OnComplete(other, [&] {
        other->Destroy();
        Slide(9, 0);
    });
    RunSeconds(2);
    EXPECT_THAT(Logged.TakeErrors(), ElementsAre(::testing::HasSubstr("Broken")));
    EXPECT_TRUE(Notes.empty());
    EXPECT_EQ(X(), 9);
}

} // namespace
} // namespace Engine
