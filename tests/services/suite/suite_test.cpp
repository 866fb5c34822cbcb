/*
 * Runs the service suite with stub modules and small settings files, and reads the outcome from
 * the captured log, the journal and the tuning lookups. A test puts its settings in place and
 * restarts before it calls Start. It then lets frames or seconds pass where it needs the modules
 * to have started, since their start is spread over frames.
 */
#include "services/suite/vexley_core.h"
#include "services/tuning/remote_config.h"
#include "services/tuning/remote_config_manager.h"
#include "support/services_test.h"

namespace Pellbrook {
namespace {

using namespace testing;
using Suite = ServicesTest;

/// Writes its passes to the log, and takes a frame to start.
template <int Order>
struct SlowSdk : IVexleySdk {
    // Stays false for good, yet the expected log shows that the post pass still runs.
    bool IsInitialized() const override { return false; }
    int Priority() const override { return Order; }
    std::vector<std::string> GetPrivacyLinks() const override { return {}; }
    void OnPreInitialize(const VexleyCoreContext&) override { Log::Info("pre {}", Order); }
    void OnPostInitialize(const VexleyCoreContext&) override { Log::Info("post {}", Order); }

    Task<> Initialize(const VexleyCoreContext&) override {
        // Order 0 waits two frames and Order 1 only one. Were both started side by side, "start 1"
        // would be logged before "start 0".
        co_await DelayFrames(2 - Order);
        Log::Info("start {}", Order);
    }
};

TEST_F(Suite, StartsItsModulesByPriorityInThreePassesAndFindsThemByExactType) {
    struct DerivedSdk : SlowSdk<0> {};
    WriteFileAtomically(Files.Path() / SettingsFileName, "{}");
    Settings.ContentDirectory = Files.Path();
    Restart();
    // Registered against the order of priority, so the order in the log can only come from
    // Priority.
    VexleyCore::Register<SlowSdk<1>>();
    VexleyCore::Register<DerivedSdk>();
    VexleyCore::Start();
    RunFrames(5);
    EXPECT_THAT(Logged.TakeInfos(), ElementsAre("pre 0", "pre 1", "start 0", "start 1", "post 0", "post 1"));
    EXPECT_TRUE(VexleySdkService::GetSdk<SlowSdk<1>>());
    // DerivedSdk is registered and derives from this type, but a lookup by the base finds nothing.
    EXPECT_FALSE(VexleySdkService::GetSdk<SlowSdk<0>>());
}

TEST_F(Suite, RefusesBadSettingsByTheirField) {
    // Settings paired with a part of the expected message. A misspelt field or section is refused,
    // not ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"VexleyMediationSdk": {"sdkKey": 5}})", "VexleyMediationSdk.sdkKey: must be a text"},
        {R"({"VexleyMediationSdk": {"sdkKy": ""}})", "VexleyMediationSdk.sdkKy"},
        {R"({"Application": {"storeLink": "file:///bin/sh"}})", "Application.storeLink: must be a web address"},
        {R"({"Misspelt": {}})", "Misspelt"},
    };
    for (const auto& [changes, reason] : cases) {
        RestartWithSettings(changes);
        // Start is passed uncalled, because the matcher calls it and examines the exception.
        EXPECT_THAT(Start, ThrowsMessage<ContentError>(HasSubstr(reason)));
    }
}

TEST_F(Suite, KeysReachNeitherTheLogNorTheJournal) {
    RestartWithSettings(
        R"({"VexleyDebug": {"debugLogLevel": "Verbose"}, "CorvaneAttributionSdk": {"androidToken": "secret"},
                            "VexleyMediationSdk": {"sdkKey": "secret", "publisherCode": "secret"}})");
    Start();
    RunSeconds(1);
    EXPECT_THAT(Logged.TakeInfos(), Each(Not(HasSubstr("secret"))));
    EXPECT_THAT(TakeEvents(), Each(Not(HasSubstr("secret"))));

    // The text breaks off inside the key, so a parse error that quoted its surroundings would give
    // the key away.
    WriteFileAtomically(Settings.ContentDirectory / SettingsFileName, R"({"VexleyMediationSdk": {"sdkKey": "secret)");
    Restart();
    EXPECT_THAT(Start, ThrowsMessage<ContentError>(Not(HasSubstr("secret"))));
}

TEST_F(Suite, ThePublishersTuningListAnswersByNameAndType) {
    RestartWithSettings(R"({"VexleyDebug": {"debugLogLevel": "Default"}, "RemoteConfig": {"remoteValArray": [
        {"AppVariableName": "timer", "varType": "Float_", "defaultValue": "1.5"},
        {"AppVariableName": "timer", "varType": "Int_", "defaultValue": "30"},
        {"AppVariableName": "word", "varType": "Int_", "defaultValue": "abc"},
        null,
        {"AppVariableName": "late", "varType": "Int_", "defaultValue": "7"}]}})");
    Start();
    // Too early: the answer is 0 instead of 30, with a line in the log.
    EXPECT_EQ(RemoteConfig::LoadremoteData<int>("timer"), 0);
    EXPECT_THAT(Logged.TakeInfos(), Contains(StartsWith("Aborting - Attempting to retrieve remote parameters")));
    RunSeconds(1);
    // Empties the log, so that the exact match below sees the lines of the lookups alone.
    Logged.TakeInfos();

    EXPECT_EQ(RemoteConfig::LoadremoteData<int>("timer"), 30);
    EXPECT_EQ(RemoteConfig::LoadremoteData<float>("timer"), 1.5f);
    // "abc" is no number, and "late" stands behind the null entry, so both give 0 and not an
    // exception.
    EXPECT_EQ(RemoteConfig::LoadremoteData<int>("word"), 0);
    EXPECT_EQ(RemoteConfig::LoadremoteData<int>("late"), 0);
    EXPECT_THAT(Logged.TakeInfos(), ElementsAre("VARIABLE NOT FOUND IN SETTINGS WINDOW", StartsWith("error ")));
}

TEST_F(Suite, ATuningChangeIsLostUntilTheMediationSdkHasStarted) {
    Start();
    RemoteConfigManager::LoadRemoteData();
    RemoteConfigManager::DebugSetRoadmap(0);
    RunSeconds(1);
    // The 0 set right after Start is gone and the value is 1 again; the same call made now holds.
    EXPECT_EQ(RemoteConfigManager::LoadRemoteData().Roadmap, 1);
    RemoteConfigManager::DebugSetRoadmap(0);
    EXPECT_EQ(RemoteConfigManager::LoadRemoteData().Roadmap, 0);
}

} // namespace
} // namespace Pellbrook
