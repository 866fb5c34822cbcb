/*
 * Measures how long the loading scene lasts under different conditions and checks what a start
 * reports and saves. The helper loads that scene and steps frames until the day scene has taken
 * its place. By these tests it takes about 1 s when nothing holds it up, longer while an SDK is
 * still starting, and about 10 s when one does not come up at all.
 */
#include "core/save/data_manager.h"
#include "core/save/data_serializer.h"
#include "core/save/player_data.h"
#include "engine/scene/scene.h"
#include "sdk/local/local_analytics.h"
#include "sdk/providers.h"
#include "services/ads/ad_manager.h"
#include "services/debug/debug_options.h"
#include "services/startup/ui_completed_form.h"
#include "support/services_test.h"

namespace Pellbrook {
namespace {

using namespace testing;

class StartUp : public ServicesTest {
protected:
    // The scene change is noticed at a frame's end, so the measured times can be off by a frame or
    // two.
    static constexpr double Slack = 2.5 * FrameTime;

    /// Loads the start-up scene, and gives the seconds until the day scene has replaced it.
    double SecondsToTheDayScene() {
        const double start = Time::Now();
        Scene::LoadNow("Loading");
        // The limit ends the loop when the day scene does not come; the time returned is then far
        // off and the caller's check fails.
        for (int frame = 0; frame < 1000 && Scene::LoadedName() != "Day"; ++frame) {
            RunFrames();
        }
        return Time::Now() - start;
    }
};

TEST_F(StartUp, OnlyTheFirstStartRecordsTheInstallation) {
    // The clock starts at midnight on 1 January, so 39 hours later it is 15:00 on the 2nd,
    // reported as 2026010215.
    Machine.Now += std::chrono::hours(24 + 15);
    Start();
    EXPECT_NEAR(SecondsToTheDayScene(), 1, Slack);
    EXPECT_THAT(TakeEvents(), AllOf(Contains("event install").Times(1),
                                    IsSupersetOf({R"(event user_property install_version="1.0.0")",
                                                  R"(event user_property install_time="2026010215")",
                                                  "publisher game_started", "social activate_app"})));
    EXPECT_EQ(AdManager::Instance().GetPacing().Level, 11);

    Restart();
    EXPECT_GT(PlayerData::Data().InstallTime, 0);
    Start();
    SecondsToTheDayScene();
    // The second start still sends its other user properties, but no line that mentions the
    // installation.
    EXPECT_THAT(TakeEvents(),
                AllOf(Contains(R"(event user_property ab_pattern="")"), Not(Contains(HasSubstr("install")))));
}

TEST_F(StartUp, AnInstallationThatTheEventAnalyticsMissedIsReportedOnALaterStart) {
    // An SDK whose start does nothing does not become ready, so loading waits its full 10 s and
    // the install event is not sent.
    struct NeverStarting : Sdk::LocalEventAnalytics {
        void Start() override {}
    };
    Machine.Now += std::chrono::hours(15);
    Sdk::Providers::Current().Events = std::make_unique<NeverStarting>();
    Start();
    EXPECT_NEAR(SecondsToTheDayScene(), 10, Slack);
    EXPECT_THAT(TakeEvents(), Not(Contains(HasSubstr("install"))));

    // By now it is 21:00 on 2 January, yet the late report must carry the hour of the first start,
    // 15:00 on the 1st.
    Machine.Now += std::chrono::hours(30);
    Restart();
    Start();
    SecondsToTheDayScene();
    EXPECT_THAT(TakeEvents(), AllOf(Contains("event install").Times(1),
                                    IsSupersetOf({R"(event user_property install_version="1.0.0")",
                                                  R"(event user_property install_time="2026010115")"})));
    // Once the report has gone out, a further start must not repeat it.
    Restart();
    Start();
    SecondsToTheDayScene();
    EXPECT_THAT(TakeEvents(), Not(Contains(HasSubstr("install"))));
}

TEST_F(StartUp, WaitsForASlowMediationSdkAndGivesUpOnABrokenOne) {
    Network().StartSeconds = 4;
    Start();
    // Loading ends with the SDK's start at 4 s, not at the limit.
    EXPECT_NEAR(SecondsToTheDayScene(), 4, Slack);

    Restart();
    Network().FailsToStart = true;
    Start();
    EXPECT_NEAR(SecondsToTheDayScene(), 10, Slack);
}

TEST_F(StartUp, AMediationSdkThatIsUpAlreadyCostsNoWait) {
    StartAndSettle();
    // The scene keeps its 1 s even with nothing left to wait for.
    EXPECT_NEAR(SecondsToTheDayScene(), 1, Slack);
}

TEST_F(StartUp, AMediationSdkMayStartAfterTheSceneHasGone) {
    // One second past the 10 s limit, so the day scene is there before the SDK is up. Two more
    // seconds bring it to about 12 s, by when an ad must have loaded.
    Network().StartSeconds = 11;
    Start();
    SecondsToTheDayScene();
    RunSeconds(2);
    EXPECT_TRUE(AdManager::Instance().IsRewardReady());
}

TEST_F(StartUp, TheTitleFormDelaysTheDayScene) {
    StartAndSettle();
    ASSERT_FALSE(DebugOptions::TitleImage());
    DebugOptions::SetTitleImage(true);
    Scene::LoadNow("Loading");
    RunSeconds(0.9f);
    EXPECT_FALSE(Scene::FindFirst<UICompletedForm>());
    RunSeconds(0.5f);
    EXPECT_TRUE(Scene::FindFirst<UICompletedForm>());
    // The helper loads the scene anew, so this is a whole run from its beginning and does not
    // include the 1.4 s above. The form adds about 0.65 s to the usual 1 s.
    EXPECT_NEAR(SecondsToTheDayScene(), 1.65, Slack);
}

TEST_F(StartUp, GoesOnWhenNothingCanBeSaved) {
    for (const char* key : {"player_data", "install_version"}) {
        // A directory under the temporary name blocks the file that a save is first written to, so
        // saving fails while the rest of the start goes on.
        std::filesystem::create_directory(DataSerializer::Instance().GetFilePath(key).string() + ".tmp");
    }
    Start();
    EXPECT_NEAR(SecondsToTheDayScene(), 1, Slack);
    EXPECT_THAT(Logged.TakeErrors(), SizeIs(4));
    EXPECT_THAT(Logged.TakeWarnings(), SizeIs(2));
}

TEST_F(StartUp, GoesOnOverSavesThatCannotBeOpenedAndSavesAnew) {
    for (const char* key : {"player_data", "install_version"}) {
        const std::filesystem::path file = DataSerializer::Instance().GetFilePath(key);
        std::filesystem::create_symlink(file, file); // a loop, which not even the superuser can open
    }
    Start();
    EXPECT_NEAR(SecondsToTheDayScene(), 1, Slack);
    EXPECT_FALSE(App->AbortReason());
    // One error for each file, from reading it; the saves that follow must add none.
    EXPECT_THAT(Logged.TakeErrors(),
                ElementsAre(HasSubstr("player_data cannot be read"), HasSubstr("install_version cannot be read")));

    Restart();
    // Both values are read back after the restart, so the new saves must have taken the place of
    // the looping links.
    EXPECT_GT(PlayerData::Data().InstallTime, 0);
    EXPECT_EQ(DataManager::InstallVersion(), "1.0.0");
}

} // namespace
} // namespace Pellbrook
