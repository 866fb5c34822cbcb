/*
 * Plays a two-second timeline on a stage and checks its poses and the order of its markers. Direct
 * builds the timeline, writes markers and the stop into Notes and starts playing; the wrap mode
 * decides what happens at the end.
 */
#include "engine/animation/timeline_director.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;

ClipPtr standAt(float x) {
    return ClipBuilder("Stand", 1).Position("", {{0, {x, 0, 0}}}).Build();
}

class TimelineTest : public EngineTest {
protected:
    Ref<TimelineDirector> Direct(WrapMode wrapMode) {
        const ClipPtr lamp = ClipBuilder("Lamp", 2).Active("Lamp", {{0, false}, {1.5f, true}}).Build();
        // Clips and markers are listed out of order on purpose, as the director has to go by their
        // times.
        const TimelinePtr timeline = MakeTimeline({
            .Duration = 2,
            .Tracks = {{"", {{0, lamp}}}, {"Actor", {{1, standAt(5), 0.5f}, {0.5f, standAt(1)}}}},
            .Markers = {{2, "last"}, {0, "first"}, {1, "middle"}},
        });
        const auto director = Stage->Add<TimelineDirector>({._timeline = timeline, ._wrapMode = wrapMode});
        director->OnMarker().Subscribe(Stage, [this](const std::string& name) { Notes.push_back(name); });
        director->OnStopped().Subscribe(Stage, [this] { Notes.emplace_back("stopped"); });
        director->Play();
        return director;
    }

    ObjectRef Stage = SceneObject::Create("Stage");
    ObjectRef Lamp = SceneObject::Create("Lamp", Stage);
    ObjectRef Actor = SceneObject::Create("Actor");
    std::vector<std::string> Notes;
};

TEST_F(TimelineTest, PlaysItsTracksOnWhatIsBound) {
    const auto director = Direct(WrapMode::None);
    RunFrames();
    EXPECT_FALSE(Lamp->IsActive());
    director->Bind("Actor", Actor);
    EXPECT_THROW(director->Bind("Nobody", Actor), Error);
    // The actor's first clip begins at 0.5 s, yet its pose already holds before that.
    RunFrames();
    EXPECT_EQ(Actor->LocalPosition().x, 1);
    // At frame 75, or 1.25 s, the second clip is halfway through its fade of 0.5 s, so x is midway
    // between 1 and 5.
    RunFrames(73);
    EXPECT_NEAR(Actor->LocalPosition().x, 3, 1e-3f);
    // Losing a bound object must not hold up the other tracks or the markers.
    Actor->Destroy();
    RunFrames(45);
    EXPECT_TRUE(Lamp->IsActive());
    EXPECT_FALSE(director->IsPlaying());
    EXPECT_THAT(Notes, ElementsAre("first", "middle", "last", "stopped"));
}

TEST_F(TimelineTest, AnnouncesEachMarkerOncePerPass) {
    const auto holding = Direct(WrapMode::Hold);
    RunSeconds(3);
    EXPECT_EQ(holding->CurrentTime(), 2);
    EXPECT_THAT(std::exchange(Notes, {}), ElementsAre("first", "middle", "last"));

    const auto looping = Direct(WrapMode::Loop);
    looping->Speed = 1.3f;
    // 2.5 s at speed 1.3 are 3.25 s, one pass of 2 and 1.25 of the next.
    RunSeconds(2.5f);
    EXPECT_NEAR(looping->CurrentTime(), 1.25, 1e-3);
    EXPECT_THAT(Notes, ElementsAre("first", "middle", "last", "first", "middle"));
}

} // namespace
} // namespace Engine
