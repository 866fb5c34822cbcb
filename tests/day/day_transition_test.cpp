/*
 * Runs transitions directly on DayTransition and checks how long they take and what they leave
 * behind: the live camera, the light, the sky and fog, and the equipment. StartWithPuppet has to
 * come first, as it sets the Level and Switcher that the other helpers use. TransitTo then moves
 * from Level to a record of the catalogue and stores the new level in its place, so successive
 * calls form a chain. The last test instead has one level change its own camera.
 */
#include "day/day_transition.h"

#include "day/decorations/equipment.h"
#include "day/ui_transition.h"
#include "engine/ui/image.h"
#include "support/day_test.h"

namespace Pellbrook::Playtest {
namespace {

using Day::TransitionType;

// The end of a transition is noticed on a whole frame, so a measured time may be off by a few of
// them.
constexpr float FewFrames = 0.07f;

class DayTransitionTest : public DayTest {
protected:
    void StartWithPuppet() {
        StartDays({DayOf({}, "Puppet")});
        Level = NextPuppet();
        Switcher = Scene::FindFirst<Day::DayTransition>();
        Game->Wait(1);
    }

    /// Plays the transition, and gives the game time that it took.
    float TransitTo(const std::string& record, TransitionType type, float duration) {
        const double start = Time::Now();
        const auto transit = Switcher->Transit(type, Level, {.LevelData = LevelCatalogue::Find(record)}, duration, true,
                                               Level->DayCustomize);
        EXPECT_TRUE(Game->WaitUntil([&] { return transit.IsDone(); }));
        // The transition has made a new level, and the next call must start from that one.
        Level = Game->Watch().Level().As<PuppetLevel>();
        return static_cast<float>(Time::Now() - start);
    }

    static bool IsShown(Day::EquipmentType type) {
        return std::ranges::any_of(Scene::FindAll<Day::Equipment>(),
                                   [type](const auto& piece) { return piece->_equipmentType == type; });
    }

    float LightYaw() const { return Switcher->_light->Euler().y; }

    Ref<PuppetLevel> Level;
    Ref<Day::DayTransition> Switcher;
};

TEST_F(DayTransitionTest, TakesAsLongAsItsKindAndDistanceSayAndEndsOnTheNewCamera) {
    struct Case {
        TransitionType Type;
        float CameraX;
        float Duration;
        float Seconds;
    };
    // The cases depend on their order, as each flight starts where the last one ended. From 3 to
    // 3.4 is a short way and takes 0.5 s, and from 3.4 to 13.4 takes 2 s, though it is 25 times as
    // far. A duration above 0 replaces the time found from the distance, but a flight from 50 to
    // 50 takes no time even so. An immediate cut ignores its duration of 3.
    const std::vector<Case> cases{
        {TransitionType::Camera, 3, 0, 1.5f},  {TransitionType::Camera, 3.4f, 0, 0.5f},
        {TransitionType::Camera, 13.4f, 0, 2}, {TransitionType::Camera, 50, 1, 1},
        {TransitionType::Camera, 50, 1, 0},    {TransitionType::Fade, 0, 0, 1.1f},
        {TransitionType::Fade, 0, 3, 3.1f},    {TransitionType::Immediately, 9, 3, 0},
    };
    // Tenths keep near positions apart: 3 gives At30 and 3.4 gives At34.
    const auto recordOf = [](const Case& each) { return fmt::format("At{:.0f}", each.CameraX * 10); };
    for (const Case& each : cases) {
        AddLevel(recordOf(each), {{"CameraX", each.CameraX}});
    }
    StartWithPuppet();
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.Type) + " to " + recordOf(each));
        // TransitTo replaces Level, so the old one is kept here. It stays active after a camera
        // flight, and is switched off after a fade or a cut.
        const auto previous = Level;
        EXPECT_NEAR(TransitTo(recordOf(each), each.Type, each.Duration), each.Seconds, FewFrames);
        EXPECT_EQ(Camera::Current(), Level->MainCamera);
        EXPECT_EQ(previous->Object()->IsActive(), each.Type == TransitionType::Camera);
        EXPECT_FALSE(Switcher->_transitionCamera->IsLive());
        EXPECT_FALSE(Switcher->_uiTransition->_blackScreen->IsLive());
    }
}

TEST_F(DayTransitionTest, SetsLightSkyAndEquipmentAsTheRecordWants) {
    // Cafe stands in both equipment lists, and the deactivation wins.
    AddLevel("Indoors", {{"CameraX", 8},
                         {"LightAngleY", 120},
                         {"DisableSkyAndFog", true},
                         {"ActiveEquipmentDecorations", {"Garage", "Cafe"}},
                         {"DeactiveEquipmentDecorations", {"Cafe"}}});
    for (const TransitionType type : EnumValues<TransitionType>()) {
        SCOPED_TRACE(EnumName(type));
        StartWithPuppet();
        TransitTo("Indoors", type, 0);
        EXPECT_NEAR(LightYaw(), 120, 0.01f);
        EXPECT_FALSE(Switcher->_sky->IsActive() || Service<Atmosphere>().IsFogOn);
        EXPECT_TRUE(IsShown(Day::EquipmentType::Garage));
        EXPECT_FALSE(IsShown(Day::EquipmentType::Cafe));
    }
    // Disposing of the subscription brings back the record's 120 and not the 0 that SetupDay sets.
    const Subscription turn = Switcher->RotateLightTemporary({0, 300, 0});
    EXPECT_NEAR(LightYaw(), 300, 0.01f);
    turn.Dispose();
    EXPECT_NEAR(LightYaw(), 120, 0.01f);

    Switcher->SetupDay();
    EXPECT_EQ(LightYaw(), 0);
    EXPECT_TRUE(Switcher->_sky->IsActive() && Service<Atmosphere>().IsFogOn);
}

TEST_F(DayTransitionTest, AStageFliesOrFadesToItsCameraButAFlightOfNoLengthChangesNothing) {
    StartWithPuppet();
    // This camera is already the current one, so there is nowhere to fly. The task ends at once in
    // spite of its duration of 1, and neither the light nor the sky changes.
    Task<> stage = Level->RequestProceedLevelInternallyWithCameraTransitionAsync(Level->MainCamera, 1, 90, true, true);
    ASSERT_TRUE(Game->WaitUntil([&] { return stage.IsDone(); }, 0.2f));
    EXPECT_EQ(LightYaw(), 0);
    EXPECT_TRUE(Switcher->_sky->IsActive());

    stage = Level->RequestProceedLevelInternallyWithCameraTransitionAsync(Level->StageCamera, 2, 90, true, false);
    Game->Wait(1.05f);
    EXPECT_NEAR(Camera::Current()->Object()->Position().y, 3.5f, 0.15f);
    ASSERT_TRUE(Game->WaitUntil([&] { return stage.IsDone(); }));
    EXPECT_EQ(Camera::Current(), Level->StageCamera);
    EXPECT_NEAR(LightYaw(), 90, 0.01f);

    // The stage camera now in view becomes the main one, and the former main camera becomes the
    // target, so the fade has another camera to go to.
    const Ref<Camera> next = std::exchange(Level->MainCamera, Level->StageCamera);
    stage = Level->RequestProceedLevelInternallyWithFadeTransitionAsync(next, 1, 0, true, true);
    // Stops at the cut and not at the end of the task, because the black screen has to be opaque
    // at just that moment.
    ASSERT_TRUE(Game->WaitUntil([&] { return Camera::Current() == next; }));
    EXPECT_GT(Switcher->_uiTransition->_blackScreen->Tint().a, 0.9f) << "the cut is hidden";
    EXPECT_FALSE(Level->StageCamera->IsLive() || Switcher->_sky->IsActive());
}

} // namespace
} // namespace Pellbrook::Playtest
