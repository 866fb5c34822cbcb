/*
 * Checks which event lines the analytics manager sends, to which SDK and in what order. A table
 * pairs each operation with its exact lines, and the loop runs the pairs on one app with a clock
 * moved by hand, so earlier rows affect later ones. The other tests cover events logged before an
 * SDK is ready and a journal file that is full or cannot be written.
 */
#include "services/analytics/analytics_manager.h"

#include "core/save/analytics_data.h"
#include "services/analytics/analytics_modules.h"
#include "support/services_test.h"

namespace Pellbrook {
namespace {

using namespace testing;
using Analytics = ServicesTest;

TEST_F(Analytics, EachOperationSendsItsEvents) {
    StartAndSettle();
    // Turns up as reward=3 in the lines for a completed day and a completed level.
    AnalyticsData::Data().RewardReceiveCount = 3;
    AnalyticsManager& log = AnalyticsManager::Instance();
    const std::string mission = R"( missionType="Level" missionName="Level")";
    // The start of a resource line; the rows append the itemId, which depends on the operation or
    // on the reason given. The amount is fixed here, so the rows have to pass 90 for a source and
    // 150 for a sink.
    const std::string source =
        R"(progression resource flow="Source" currency="coins" amount=90 itemType="level_reward")";
    const std::string sink =
        R"(progression resource flow="Sink" currency="coins" amount=150 itemType="station_upgrade")";
    // `steps` is inserted as it stands, so a row chooses between a day's single step and the day
    // and level pair.
    const auto step = [](const char* status, const char* steps) {
        return fmt::format(R"(progression progression status="{}" step1="world01" {})", status, steps);
    };
    const auto ad = [](const char* action, const char* type, const char* placement) {
        return fmt::format(R"(progression ad action="{}" type="{}" sdkName="ad_sdk_default" placement="{}")", action,
                           type, placement);
    };

    // The order of the rows matters: the completed level reports time=7 because the level start is
    // the row just before it and the clock moves 7.9 s in between. Level ids pad the day to four
    // digits and leave the level as it is, so 105 and 12 give "010512". The upgrade reasons are
    // matched by exact case: "upgrade_staff" adds a sink line, "Upgrade_Staff" does not.
    const std::pair<std::function<void()>, Lines> cases[] = {
        {[&] { log.LogInstall(); }, {"event install"}},
        {[&] { log.LogGameStart(); }, {"publisher game_started"}},
        {[&] { log.LogDayStart(12); },
         {R"(event day_start day="12")", step("Start", R"(step2="12")"), "publisher level_started level=12" + mission}},
        {[&] { log.LogDayComplete(12); },
         {R"(event day_complete day="12" inter=0 reward=3)", step("Complete", R"(step2="12")"),
          "publisher level_completed level=12 attemptNum=0" + mission}},
        {[&] { log.LogLevelStart(1, 2); },
         {R"(event level_start level="00012")", step("Start", R"(step2="1" step3="2")")}},
        {[&] { log.LogLevelComplete(1, 2); },
         {R"(event level_complete level="00012" time=7 inter=0 reward=3)", step("Complete", R"(step2="1" step3="2")")}},
        {[&] { log.LogLevelFailed(105, 12); },
         {R"(event level_failed level="010512")", step("Fail", R"(step2="105" step3="12")"),
          "publisher level_lost level=105" + mission}},
        {[&] { log.LogReduceMoney(150, "upgrade_equipment"); },
         {R"(event reduce_money use=150 reason="upgrade_equipment")", sink + R"( itemId="equipment")"}},
        {[&] { log.LogReduceMoney(150, "upgrade_staff"); },
         {R"(event reduce_money use=150 reason="upgrade_staff")", sink + R"( itemId="staff")"}},
        {[&] { log.LogReduceMoney(150, "upgrade_attracting"); },
         {R"(event reduce_money use=150 reason="upgrade_attracting")", sink + R"( itemId="attracting")"}},
        {[&] { log.LogReduceMoney(150, "Upgrade_Staff"); }, {R"(event reduce_money use=150 reason="Upgrade_Staff")"}},
        {[&] { log.LogUpgradeEquipment(2); }, {R"(event upgrade_equipment level="2")"}},
        {[&] { log.LogUpgradeStaff(3); }, {R"(event upgrade_staff level="3")"}},
        {[&] { log.LogUpgradeAttracting(4); }, {R"(event upgrade_attracting level="4")"}},
        {[&] { log.LogImpressionReward("vip"); }, {"event ad_imp_reward", ad("Show", "RewardedVideo", "vip")}},
        {[&] { log.LogReceiveReward("vip"); },
         {R"(event ad_receive_reward reward_name="vip")", ad("RewardReceived", "RewardedVideo", "vip"),
          R"(publisher reward_video_collected placement="vip")"}},
        {[&] { log.LogImpressionInterstitial(); }, {"event ad_imp_inter", ad("Show", "Interstitial", "ad_imp_inter")}},
        {[&] { log.LogClickBanner(); }, {ad("Clicked", "Banner", "ad_click_banner")}},
        {[&] { log.LogDayResult(90); }, {source + R"( itemId="default")"}},
        {[&] { log.LogDayResultMultiplier(90); }, {source + R"( itemId="videoAd")"}},
        {[&] { log.LogChoppingWoodGame("swing", 1.5f); }, {R"(event chopping_wood step="swing" time="1.5")"}},
    };
    for (const auto& [operation, events] : cases) {
        operation();
        RunFrames();
        // Not a whole number of seconds on purpose for the check: 7.9 s must be reported as 7, cut
        // off and not rounded to 8.
        Machine.Now += std::chrono::milliseconds(7900);
        // Compares the whole list, so an extra, missing or reordered line fails as well.
        EXPECT_EQ(TakeEvents(), events);
    }
}

TEST_F(Analytics, AnSdkThatIsNotReadyLosesItsEventsForGood) {
    // No SDK has been registered yet, so this event has no receiver and must not turn up later.
    AnalyticsManager::Instance().LogLevelStart(1, 1);
    VexleyCore::Register<VexleyEventAnalyticsSdk>().Initialize({}).Forget();
    // Registered but not initialized, so the second level start yields its event line without the
    // progression line that the table above expects beside it.
    VexleyCore::Register<CorvaneProgressionSdk>();
    AnalyticsManager::Instance().LogLevelStart(1, 2);
    RunFrames();
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(event level_start level="00012")"));
}

TEST_F(Analytics, TheJournalIsRotatedAndAFailureToWriteItIsSilent) {
    StartAndSettle();
    const std::filesystem::path journal = Files.Path() / Sdk::EventJournal::FileName;
    // Fills the journal exactly to its limit, so that the next event has to move it to the older
    // name.
    WriteFileAtomically(journal, std::string(Sdk::EventJournal::RotationBytes, '\n'));
    // The value holds a line break and a byte that is not valid UTF-8. The event must still come
    // out as one line.
    AnalyticsManager::LogEvent("odd", {{"text", "line\nbreak \xFF"}});
    EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("event odd")));
    EXPECT_TRUE(std::filesystem::exists(Files.Path() / Sdk::EventJournal::OlderFileName));

    // A directory under the journal's name cannot be opened as a file, so the write fails; logging
    // must not throw because of it.
    std::filesystem::create_directory(journal);
    EXPECT_NO_THROW(AnalyticsManager::Instance().LogInstall());
}

} // namespace
} // namespace Pellbrook
