/*
 * Plays a timeline through PlayableDirectorPlayer and checks which events it sends, in which
 * order, and what time it shows. Stage builds the object and listens to all six event streams,
 * which write into one string, so their order across streams is visible. TakeEvents empties that
 * string between steps. The clip moves x by 1 each second, so a position can be read as seconds.
 */
#include "core/helpers/playable_director_player.h"

#include "support/engine_test.h"

namespace Pellbrook {
namespace {

class PlayableDirectorPlayerTest : public EngineTest {
protected:
    /// A timeline of 2 s, in which the object's x is the time shown.
    void Make(WrapMode wrapMode, float initialTime = 0, bool playsByItself = false) {
        const ClipPtr clip = ClipBuilder("Go", 2).Position("", {{0, {0, 0, 0}}, {2, {2, 0, 0}, Ease::Linear}}).Build();
        Stage(MakeTimeline({.Duration = 2, .Tracks = {{"", {{0, clip}}}}}), wrapMode, initialTime, playsByItself);
    }

    // The listeners are attached before any frame runs, so a director that plays by itself is
    // heard from its start. Calling this again puts a new object into Player but leaves the old
    // one in the scene, still writing to the same string.
    void Stage(TimelinePtr timeline, WrapMode wrapMode, float initialTime, bool playsByItself) {
        const ObjectRef object = SceneObject::Create("Scene");
        const auto director = object->Add<TimelineDirector>(
            {._timeline = std::move(timeline), ._wrapMode = wrapMode, ._playsByItself = playsByItself});
        Player = object->Add<PlayableDirectorPlayer>({._director = director, ._initialTime = initialTime});
        listen(Player->OnStartAsObservable(), "start");
        listen(Player->OnPlayAsObservable(), "play");
        listen(Player->OnPauseAsObservable(), "pause");
        listen(Player->OnStepCompleteAsObservable(), "step");
        listen(Player->OnCompleteAsObservable(), "complete");
        listen(Player->OnKillAsObservable(), "kill");
    }

    std::string TakeEvents() { return std::exchange(_events, {}); }
    float Shown() const { return Player->Object()->LocalPosition().x; }

    Ref<PlayableDirectorPlayer> Player;

private:
    void listen(const Observable<>& event, std::string name) {
        event.Subscribe(Player, [this, name] { _events += (_events.empty() ? "" : " ") + name; });
    }

    std::string _events;
};

TEST_F(PlayableDirectorPlayerTest, CompletesOnceAtItsEndAndCanStartAgain) {
    for (const WrapMode wrapMode : {WrapMode::Hold, WrapMode::None}) {
        Make(wrapMode, 0.5f);
        // From 0.5 s there are 1.5 s left, which at scale 3 take 0.5 s or 30 frames. After 29 the
        // end is not reached; after 59 it is.
        Player->SetTimeScale(3);
        for (int round = 0; round < 2; ++round) {
            Player->Play();
            // A second Play on a running player sends no event and does not start over.
            Player->Play();
            EXPECT_EQ(Shown(), 0.5f);
            RunFrames(29);
            EXPECT_EQ(TakeEvents(), "start play");
            RunFrames(30);
            EXPECT_EQ(TakeEvents(), "step complete kill");
            EXPECT_EQ(Shown(), 2);
            // The second round gives 1 again and not 2, so a new start resets the count as well as
            // the time.
            EXPECT_EQ(Player->CompletedLoops(), 1);
        }
    }
}

TEST_F(PlayableDirectorPlayerTest, PausesResumesAndKills) {
    Make(WrapMode::None, 1);
    // A time set before Play wins over the initial time of 1. Play then goes on from 0 and sends
    // no start event.
    Player->SetNormalizedTime(0);
    Player->Play();
    RunSeconds(0.5f);
    Player->Pause();
    RunSeconds(1);
    Player->Play();
    RunSeconds(0.25f);
    Player->Kill();
    // Once killed, the player ignores Complete. The time stays at 0.5 + 0.25 = 0.75 s, as the
    // paused second does not count.
    Player->Complete();
    RunSeconds(2);
    EXPECT_EQ(TakeEvents(), "play pause play kill");
    EXPECT_NEAR(Shown(), 0.75f, 1e-3f);
    EXPECT_NEAR(Player->CurrentTime(), 0.75, 1e-3);

    Player->Play();
    // With true, the kill goes to the end first: x is 2 and complete comes before kill, but no
    // step is sent.
    Player->Kill(true);
    EXPECT_EQ(TakeEvents(), "start play complete kill");
    EXPECT_EQ(Shown(), 2);
}

TEST_F(PlayableDirectorPlayerTest, CountsLoopsAndNeverCompletes) {
    Make(WrapMode::Loop, 0, true);
    RunSeconds(5.5f);
    // A looping player has no end to go to, so this does nothing. The 5.5 s passed the 2 s mark
    // and the 4 s mark, hence two steps.
    Player->Complete();
    EXPECT_EQ(TakeEvents(), "start play step step");

    // The jump is made from inside a frame. 7.5 passes of 2 s are 15 s, which is 7 whole loops and
    // 1 s into the next. Within the loop the time goes back from 1.5 s to 1 s, and counting that
    // as a wrap would give 8. The tolerance covers one frame, 1/60 s.
    CallAfter(Player, 0, [this] { Player->SetNormalizedTime(7.5); }).Forget();
    RunFrames();
    EXPECT_EQ(Player->CompletedLoops(), 7) << "a jump back is no wrap";
    EXPECT_NEAR(Shown(), 1, 0.02f);
    Player->Kill(true);
    EXPECT_EQ(TakeEvents(), "kill");
}

TEST_F(PlayableDirectorPlayerTest, SwitchedOffOrDestroyedItDoesNotComplete) {
    Make(WrapMode::None);
    Player->Play();
    const Task<Unit> wait = Player->OnCompleteAsObservable().FirstAsync();
    RunFrames();
    Player->Object()->SetActive(false);
    // This is longer than the whole timeline, so a player that ran on while switched off would
    // complete here.
    RunSeconds(3);
    Player->Object()->Destroy();
    RunFrames();
    EXPECT_EQ(TakeEvents(), "start play");
    // Destruction ends the wait as cancelled, so whoever awaits the completion is not left
    // hanging.
    EXPECT_THROW(wait.Result(), Cancelled);
}

TEST_F(PlayableDirectorPlayerTest, CopesWithNoDurationAndValuesOutOfRange) {
    // Without a timeline the duration is 0, and the normalized time must come out as 0 and not as
    // a division by zero. The negative initial time and time scale are raised to 0.
    Stage(nullptr, WrapMode::Loop, -1, false);
    Player->SetCurrentTime(3);
    Player->SetTimeScale(-2);
    Player->Play();
    RunFrames(3);
    EXPECT_EQ(Player->NormalizedTime(), 0);
    EXPECT_EQ(Player->CompletedLoops(), 0);
    EXPECT_EQ(Player->InitialTime(), 0);
    EXPECT_EQ(Player->TimeScale(), 0);
    // NaN compares as false with any bound and can't be brought into a range, so it is refused by
    // an exception.
    EXPECT_THROW(Player->SetCurrentTime(std::nan("")), Error);
}

} // namespace
} // namespace Pellbrook
