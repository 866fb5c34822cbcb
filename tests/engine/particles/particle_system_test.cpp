/*
 * Runs particle systems through simulated time and checks how many particles live, when a system
 * counts as playing or stopped, what the particles hit and where they are drawn. Systems are made
 * by the fixture, which counts their Stopped reports, and each test then lets time pass before
 * reading the state. Expected counts follow from rate, life and speed, with some slack where
 * births depend on frame times.
 */
#include "engine/particles/particle_system.h"

#include "engine/physics/collider.h"
#include "engine/render/draw_queue.h"
#include "engine/ui/ui_builder.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

// At 100 a second and a life of 0.5 seconds about 50 particles are alive at once, and at speed 10
// each gets 5 units far.
const ParticleStyle Jet{
    .Rate = 100, .Loops = true, .Direction = {0, 0, 1}, .Spread = 0, .Speed = 10, .Life = 0.5f, .Size = 0.2f};

class ParticleSystemTest : public EngineTest {
protected:
    Builder Root = SceneObject::Create("Root");
    int StopCount = 0;

    Ref<ParticleSystem> add(Builder parent, ParticleSystemFields fields) {
        const auto system = parent.Child("Effect").Add<ParticleSystem>(std::move(fields));
        // The count is shared by all systems a test adds, so two that stop make 2.
        system->Stopped().Subscribe(system, [this] { ++StopCount; });
        return system;
    }

    static DrawQueue drawn(Ref<ParticleSystem> system) {
        DrawQueue queue({});
        system->Draw(queue);
        return queue;
    }
};

TEST_F(ParticleSystemTest, AStreamStopsPlayingAtOnceAndReportsWhenItsParticlesAreGone) {
    const auto jet = add(Root, {._styles = {Jet}});
    // Sits on a child of the jet's object and is never played itself: Play and Stop on the jet
    // have to reach it.
    const auto spray = add(jet->Object(), {._styles = {Jet}});
    RunSeconds(1);
    EXPECT_EQ(jet->ParticleCount(), 0);

    jet->Play();
    RunSeconds(1);
    EXPECT_NEAR(jet->ParticleCount(), 50, 2);
    EXPECT_TRUE(spray->IsPlaying());

    // Without emission the particles die out, yet the system goes on playing and reports nothing,
    // unlike after Stop.
    jet->SetEmits(false);
    RunSeconds(1);
    EXPECT_EQ(jet->ParticleCount(), 0);
    EXPECT_TRUE(jet->IsPlaying());
    jet->SetEmits(true);
    RunSeconds(1);

    jet->Stop();
    EXPECT_FALSE(jet->IsPlaying() || spray->IsPlaying());
    RunSeconds(0.25f);
    // Of the 50 alive at the stop, those younger than 0.25 seconds are left, about half. The
    // report waits for the last of them.
    EXPECT_NEAR(jet->ParticleCount(), 25, 2);
    EXPECT_EQ(StopCount, 0);
    RunSeconds(1);
    EXPECT_EQ(StopCount, 2);
}

TEST_F(ParticleSystemTest, ABurstPlaysOnceEachTimeItIsShown) {
    const auto burst = add(Root, {._styles = {{.Burst = 7}, {.Delay = 1.5f, .Burst = 3}}, ._playsWhenEnabled = true});
    // It already plays since it was enabled, so this call must not add a second burst: 7 below,
    // not 14.
    burst->Play();
    RunSeconds(0.5f);
    EXPECT_EQ(burst->ParticleCount(), 7);
    RunSeconds(1.5f);
    EXPECT_EQ(burst->ParticleCount(), 3);

    Root->SetActive(false);
    // Play on a hidden object has no effect; showing it is what starts the burst over.
    burst->Play();
    EXPECT_FALSE(burst->IsPlaying());
    Root->SetActive(true);
    RunFrames();
    EXPECT_EQ(burst->ParticleCount(), 7);
    RunSeconds(3);
    EXPECT_FALSE(burst->IsPlaying());
    // The first run was cut off by hiding while 3 particles lived, and that does not count as a
    // stop. Only the second ran to its end.
    EXPECT_EQ(StopCount, 1);
}

TEST_F(ParticleSystemTest, ACopyCanCleanUpAfterItself) {
    const auto burst =
        add(Root, {._styles = {{.Burst = 7}}, ._playsWhenEnabled = true, ._destroysObjectWhenStopped = true});
    // Hidden before it is copied, so the original does not play to its end and destroy itself. The
    // copy starts out hidden too and plays once activated.
    burst->Object()->SetActive(false);
    const ObjectRef copy = burst->Object()->Copy();
    copy->SetActive(true);
    RunFrames();
    EXPECT_EQ(copy->Get<ParticleSystem>()->ParticleCount(), 7);
    RunSeconds(1.1f);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(burst);
}

TEST_F(ParticleSystemTest, FastParticlesPassTriggersAndEndOnAThinPane) {
    ParticleStyle water = Jet;
    water.Impact = ParticleImpact::Dies;
    const auto jet = add(Root, {._styles = {water}, ._playsWhenEnabled = true});
    // Its near side is at 0.98 - 0.01 = 0.97. The pane's is at 0.999, and it is only 0.002 thick,
    // far less than a particle covers in a frame.
    Root.Child("Dirt").At({0, 0, 0.98f}).Add<SphereCollider>({._radius = 0.01f, ._isTrigger = true});
    Root.Child("Pane").At({0, 0, 1}).Add<BoxCollider>({._size = {1, 1, 0.002f}});
    Root.Child("Seat").At({0, 0, 1.05f}).Add<BoxCollider>({._size = Vec3(0.02f)});
    std::map<std::string, std::vector<float>> depths;
    jet->Hits().Subscribe(jet,
                          [&](const ParticleHits& hits) { depths[hits.Object->Name].push_back(hits.Points[0].z); });
    RunSeconds(1);

    using namespace ::testing;
    // The match names every key, so the seat behind the pane must be missing: particles end at the
    // pane.
    EXPECT_THAT(depths,
                ElementsAre(Pair("Dirt", Each(FloatNear(0.97f, 1e-4f))), Pair("Pane", Each(FloatNear(0.999f, 1e-4f)))));
    // The first particles need 0.1 seconds to get there, so a few frames of the second pass
    // without a report.
    EXPECT_THAT(depths["Pane"].size(), AllOf(Gt(50U), Le(60U))) << "one report a frame";
}

TEST_F(ParticleSystemTest, OnACanvasItIsDrawnInPixelsOverThatCanvas) {
    const UiBuilder screen = OverlayCanvas(Root.Child("Screen"), 40);
    const auto burst = add(screen, {._styles = {{.Burst = 1, .Size = 0.5f, .FollowsEmitter = true}}});
    burst->SetStartColor({1, 0, 0});
    burst->Play();
    RunFrames();
    // Scaled after the burst: the live particle follows its emitter, becomes 0.5 * 200 = 100
    // pixels wide and has its corner 50 pixels from (300, 400).
    burst->Object()->SetLocalScale(200);
    burst->Object()->SetPosition({300, 400, 0});
    RunFrames();

    const DrawQueue queue = drawn(burst);
    ASSERT_EQ(queue.OverlayEntries().size(), 1U);
    EXPECT_EQ(queue.OverlayEntries()[0].Order, 41);
    const DrawVertex corner = queue.OverlayEntries()[0].List.Vertices()[0];
    EXPECT_LT(glm::distance(corner.Position, Vec3(250, 350, 0)), 0.01f);
    EXPECT_EQ(corner.Tint, (Color{1, 0, 0}));

    screen.Get<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(drawn(burst).OverlayEntries().empty());
}

} // namespace
} // namespace Engine
