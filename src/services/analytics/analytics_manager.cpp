/*
 * Sends each thing the game reports to one or more of three receivers: the event analytics SDK
 * through `LogEvent`, the publisher through `VexleyAnalytics`, and the progression SDK through
 * `ProgressionLogProvider`. Nothing is queued here, and each SDK's readiness is checked at the
 * moment of the call, so one may receive an event that another misses. The object's one piece of
 * state is the level's start time, which `LogLevelStart` sets and `LogLevelComplete` reads, so a
 * level's start must be reported before its completion.
 */
#include "services/analytics/analytics_manager.h"

#include "core/save/analytics_data.h"
#include "sdk/providers.h"
#include "services/analytics/analytics_modules.h"
#include "services/analytics/progression_log_provider.h"
#include "services/debug_build.h"
#include "services/suite/vexley_analytics.h"

namespace Pellbrook {
namespace {

using Sdk::ProgressionStatus;

WallTime now() {
    return Application::Current().GetHost().WallClock();
}

// The day is padded to four digits and the level follows without a separator: day 3, level 2 gives
// "00032", and day 12, level 10 gives "001210". Up to day 9999 the first four characters are the
// day, so the two parts can be told apart.
std::string getLevelForLog(int day, int level) {
    return fmt::format("{:04}{}", day, level);
}

/// To the publisher, a whole day is one level.
VexleyAnalytics::LevelEvent publisherLevel(int day, std::optional<int> attemptNum = {}) {
    // The attempt number stays unset unless the caller passes one; `LogDayComplete` passes 0.
    return {.Level = day, .AttemptNum = attemptNum, .MissionType = "Level", .MissionName = "Level"};
}

// Works on its own copy of the list and puts the two ad counts last, as they stand at the time of
// the call.
Sdk::Parameters withAdCounts(Sdk::Parameters parameters) {
    parameters.push_back({"inter", AnalyticsData::Data().InterImpressionCount});
    parameters.push_back({"reward", AnalyticsData::Data().RewardReceiveCount});
    return parameters;
}

// Builds text such as "level:00032,time:41" for the debug log. The visitor formats whichever type
// the parameter holds, and the comma is left out only while the text is still empty.
std::string logTextOf(const Sdk::Parameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) {
        const std::string valueText = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", name, valueText);
    }
    return text;
}

} // namespace

AnalyticsManager& AnalyticsManager::Instance() {
    return Service<AnalyticsManager>();
}

bool AnalyticsManager::EventAnalyticsInitialized() {
    // The module may not be registered, so the pointer is tested before the module is asked for
    // its state.
    const auto* module = VexleySdkService::GetSdk<VexleyEventAnalyticsSdk>();
    return module && module->IsInitialized();
}

bool AnalyticsManager::ProgressionInitialized() {
    return ProgressionLogProvider::Initialized();
}

void AnalyticsManager::LogEvent(const std::string& name, const std::vector<MyParameter>& parameters) {
    // Traced before the readiness check, so a debug log also shows events that the SDK did not
    // receive.
    if (IsDebugBuild) {
        Log::Info("AnalyticsEvent={}. params={}", name, logTextOf(parameters));
    }
    if (EventAnalyticsInitialized()) {
        Sdk::Providers::Current().Events->LogEvent(name, parameters);
    }
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) const {
    if (EventAnalyticsInitialized()) {
        Sdk::Providers::Current().Events->SetUserProperty(name, value);
    }
}

void AnalyticsManager::LogInstall() const {
    LogEvent("install");
}

void AnalyticsManager::LogGameStart() const {
    VexleyAnalytics::GameStart();
}

void AnalyticsManager::LogDayStart(int day) const {
    logDayEvent("day_start", day);
    VexleyAnalytics::LevelStart(publisherLevel(day));
    ProgressionLogProvider::Progression(ProgressionStatus::Start, day);
}

// Only the event SDK gets the ad counts. The publisher gets the day as its level, with attempt 0.
void AnalyticsManager::LogDayComplete(int day) const {
    LogEvent("day_complete", withAdCounts({{"day", std::to_string(day)}}));
    VexleyAnalytics::LevelComplete(publisherLevel(day, 0));
    ProgressionLogProvider::Progression(ProgressionStatus::Complete, day);
}

void AnalyticsManager::LogLevelStart(int day, int level) {
    // Starting again, after a failure for example, overwrites the time, so the reported duration
    // covers the last attempt only.
    _levelStartTime = now();
    LogEvent("level_start", {{"level", getLevelForLog(day, level)}});
    ProgressionLogProvider::Progression(ProgressionStatus::Start, day, level);
}

void AnalyticsManager::LogLevelComplete(int day, int level) const {
    // The cast drops the fraction: 59.9 seconds are reported as 59.
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(now() - _levelStartTime).count();
    LogEvent("level_complete", withAdCounts({{"level", getLevelForLog(day, level)}, {"time", seconds}}));
    ProgressionLogProvider::Progression(ProgressionStatus::Complete, day, level);
}

void AnalyticsManager::LogLevelFailed(int day, int level) const {
    LogEvent("level_failed", {{"level", getLevelForLog(day, level)}});
    // The publisher knows no levels within a day, so one failed level is reported to it as a
    // failure of that day.
    VexleyAnalytics::LevelFail(publisherLevel(day));
    ProgressionLogProvider::Progression(ProgressionStatus::Fail, day, level);
}

// Differs from `LogDayResultMultiplier` only in the item id, which tells plain claims from those
// after an ad.
void AnalyticsManager::LogDayResult(int coin) const {
    ProgressionLogProvider::CoinsEarned(coin, "default");
}

void AnalyticsManager::LogDayResultMultiplier(int coin) const {
    ProgressionLogProvider::CoinsEarned(coin, "videoAd");
}

void AnalyticsManager::LogReduceMoney(int count, const std::string& logName) const {
    // Every expense becomes an event, but only the three upgrade names also reach the progression
    // SDK, under a shorter id. Spending 50 with "upgrade_staff" sends use 50 and that reason, then
    // 50 coins spent on "staff".
    LogEvent("reduce_money", {{"use", count}, {"reason", logName}});
    if (logName == LogNameEquipment) {
        ProgressionLogProvider::CoinsSpentOnUpgrade(count, "equipment");
    } else if (logName == LogNameStaff) {
        ProgressionLogProvider::CoinsSpentOnUpgrade(count, "staff");
    } else if (logName == LogNameAttracting) {
        ProgressionLogProvider::CoinsSpentOnUpgrade(count, "attracting");
    }
}

void AnalyticsManager::LogUpgradeEquipment(int level) const {
    // The same constant is this event's name and a reason in `LogReduceMoney`, so changing it
    // changes both reports.
    LogEvent(LogNameEquipment, {{"level", std::to_string(level)}});
}

void AnalyticsManager::LogUpgradeStaff(int level) const {
    LogEvent(LogNameStaff, {{"level", std::to_string(level)}});
}

void AnalyticsManager::LogUpgradeAttracting(int level) const {
    LogEvent(LogNameAttracting, {{"level", std::to_string(level)}});
}

void AnalyticsManager::LogImpressionReward(const std::string& logName) const {
    // The event carries no placement; `logName` goes to the progression SDK alone.
    LogEvent("ad_imp_reward");
    ProgressionLogProvider::ImpressionReward(logName);
}

void AnalyticsManager::LogReceiveReward(const std::string& logName) const {
    LogEvent("ad_receive_reward", {{"reward_name", logName}});
    VexleyAnalytics::RewardVideoCollect(logName);
    ProgressionLogProvider::ReceiveReward(logName);
}

void AnalyticsManager::LogImpressionInterstitial() const {
    LogEvent("ad_imp_inter");
    ProgressionLogProvider::ImpressionInterstitial();
}

void AnalyticsManager::LogClickBanner() const {
    ProgressionLogProvider::ClickBanner();
}

void AnalyticsManager::LogChoppingWoodGame(const std::string& step, float time) const {
    // The time goes out as text, 2.5 as "2.5", unlike the whole number of seconds in
    // `LogLevelComplete`.
    LogEvent("chopping_wood", {{"step", step}, {"time", fmt::format("{}", time)}});
}

void AnalyticsManager::logDayEvent(const char* name, int day) {
    LogEvent(name, {{"day", std::to_string(day)}});
}

} // namespace Pellbrook
