/*
 * Translates the game's progress, coins and ads into calls on the progression SDK. Each reporting
 * call first checks `Initialized` and drops the report if the module is absent or not started. Ad
 * reports share `logAd`, which fixes the ad SDK's name and traces both ends of the call in debug
 * builds.
 */
#include "services/analytics/progression_log_provider.h"

#include "sdk/providers.h"
#include "services/analytics/analytics_modules.h"
#include "services/debug_build.h"

namespace Pellbrook::ProgressionLogProvider {
namespace {

using Sdk::AdAction;
using Sdk::AdKind;

constexpr const char* World = "world01";
constexpr const char* Currency = "coins";
constexpr const char* AdSdkName = "ad_sdk_default";

// Dereferences without a test, so callers check `Initialized` first.
Sdk::ProgressionAnalytics& sdk() {
    return *Sdk::Providers::Current().Progression;
}

void trace(std::string_view topic, std::string_view text) {
    if (IsDebugBuild) {
        Log::Info("{}：{}", topic, text);
    }
}

void logAd(std::string_view topic, AdAction action, AdKind kind, const std::string& placement) {
    if (Initialized()) {
        trace(topic, "START");
        sdk().Ad(action, kind, AdSdkName, placement);
        trace(topic, "END");
    }
}

} // namespace

bool Initialized() {
    const auto* module = VexleySdkService::GetSdk<CorvaneProgressionSdk>();
    return module && module->IsInitialized();
}

void Progression(Sdk::ProgressionStatus status, int day, std::optional<int> level) {
    if (!Initialized()) {
        return;
    }
    // The steps run from the widest to the narrowest: day 3, level 2 gives "world01", "3", "2",
    // and a whole day stops after "3".
    std::vector<std::string> steps{World, std::to_string(day)};
    if (level) {
        steps.push_back(std::to_string(*level));
    }
    // With a level, the last step is that level's text, so the trace shows the status followed by
    // "[3,2]"; for a whole day it shows "[3]".
    trace("Progression", fmt::format("{}[{}{}]", EnumName(status), day, level ? "," + steps.back() : ""));
    sdk().Progression(status, steps);
}

void CoinsEarned(int coins, const std::string& itemId) {
    // Income and spending share the currency and differ in flow and item type; `itemId` tells the
    // sources or upgrades apart.
    if (Initialized()) {
        sdk().Resource(Sdk::ResourceFlow::Source, Currency, coins, "level_reward", itemId);
    }
}

void CoinsSpentOnUpgrade(int coins, const std::string& itemId) {
    if (Initialized()) {
        sdk().Resource(Sdk::ResourceFlow::Sink, Currency, coins, "station_upgrade", itemId);
    }
}

void ImpressionInterstitial() {
    logAd("ImpressionInterstitial", AdAction::Show, AdKind::Interstitial, "ad_imp_inter");
}

void ImpressionReward(const std::string& placement) {
    logAd("ImpressionReward", AdAction::Show, AdKind::RewardedVideo, placement);
}

void ReceiveReward(const std::string& placement) {
    logAd("ReceiveReward", AdAction::RewardReceived, AdKind::RewardedVideo, placement);
}

void ClickBanner() {
    logAd("Banner", AdAction::Clicked, AdKind::Banner, "ad_click_banner");
}

void SetCustomDimension(const std::string& value) {
    if (Initialized()) {
        // The value always goes to dimension 1.
        sdk().SetCustomDimension(1, value);
    }
}

} // namespace Pellbrook::ProgressionLogProvider
