/*
 * Local versions of the analytics, attribution and social services, which turn their calls into
 * entries of the one event journal. Entries are written during the call, not gathered up for
 * later. Attribution also keeps a flag that decides whether revenue is recorded.
 */
#include "sdk/local/local_analytics.h"

#include "engine/base/enum_names.h"
#include "engine/tasks/waits.h"
#include "sdk/local/event_journal.h"

namespace Pellbrook::Sdk {
namespace {

using Engine::EnumName;

// All the services share one file, and these tags in its `sdk` field are what tells their entries
// apart.
constexpr std::string_view EventSdk = "event";
constexpr std::string_view ProgressionSdk = "progression";
constexpr std::string_view PublisherSdk = "publisher";
constexpr std::string_view AttributionSdk = "attribution";
constexpr std::string_view SocialSdk = "social";

} // namespace

void LocalEventAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    EventJournal::Append(EventSdk, name, parameters);
}

void LocalEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // The property's name becomes the key, so "tier" with the value "gold" is kept as
    // {"tier":"gold"}.
    EventJournal::Append(EventSdk, "user_property", {{name, value}});
}

void LocalProgressionAnalytics::Start() {
    EventJournal::Append(ProgressionSdk, "session_start");
}

void LocalProgressionAnalytics::Progression(ProgressionStatus status, const std::vector<std::string>& steps) {
    Parameters parameters{{"status", EnumName(status)}};
    for (std::size_t index = 0; index < steps.size(); ++index) {
        // Keys count from 1: the steps "park" and "gate" become `step1` and `step2`. An empty list
        // leaves only the status.
        parameters.push_back({fmt::format("step{}", index + 1), steps[index]});
    }
    EventJournal::Append(ProgressionSdk, "progression", parameters);
}

void LocalProgressionAnalytics::Resource(ResourceFlow flow, const std::string& currency, int amount,
                                         const std::string& itemType, const std::string& itemId) {
    // The amount is written as given, so a reader needs `flow` to tell income from spending.
    EventJournal::Append(ProgressionSdk, "resource",
                         {{"flow", EnumName(flow)},
                          {"currency", currency},
                          {"amount", amount},
                          {"itemType", itemType},
                          {"itemId", itemId}});
}

void LocalProgressionAnalytics::Ad(AdAction action, AdKind kind, const std::string& sdkName,
                                   const std::string& placement) {
    EventJournal::Append(
        ProgressionSdk, "ad",
        {{"action", EnumName(action)}, {"type", EnumName(kind)}, {"sdkName", sdkName}, {"placement", placement}});
}

void LocalProgressionAnalytics::SetCustomDimension(int number, const std::string& value) {
    EventJournal::Append(ProgressionSdk, "custom_dimension", {{"number", number}, {"value", value}});
}

void LocalPublisherAnalytics::Send(const std::string& name, const Parameters& parameters) {
    EventJournal::Append(PublisherSdk, name, parameters);
}

void LocalAttribution::Start(const AttributionConfig& config) {
    _isTracking = true;
    EventJournal::Append(AttributionSdk, "session_start", {{"environment", config.Environment}});
    // Lower levels are more talkative: `Info` (3) and below, `Unset` (0) included, let the line
    // through, while `Warn` (4) and above hold it back. `Log` is tested first because calling an
    // empty function throws.
    if (config.Log && config.LogLevel <= AttributionLogLevel::Info) {
        config.Log("Attribution has started in " + config.Environment);
    }
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    // After `ForgetUser`, revenue is dropped until `Start` is called again.
    if (!_isTracking) {
        return;
    }
    // The ad unit's id is a setting of the publisher's, and stays out of the journal like the keys.
    EventJournal::Append(AttributionSdk, "ad_revenue",
                         {{"source", revenue.Source},
                          {"amount", revenue.Amount},
                          {"currency", revenue.Currency},
                          {"network", revenue.Network},
                          {"placement", revenue.Placement}});
}

void LocalAttribution::ForgetUser() {
    _isTracking = false;
    // The flag holds back revenue only, so this entry is still written.
    EventJournal::Append(AttributionSdk, "forget_user");
}

Engine::Task<> LocalSocial::StartAsync() {
    // The flag cannot be set before the next frame, so callers should await the task before they
    // rely on it.
    co_await Engine::NextFrame();
    _isInitialized = true;
}

void LocalSocial::ActivateApp() {
    // This does not look at `_isInitialized`, so an activation is recorded even while the start is
    // pending.
    EventJournal::Append(SocialSdk, "activate_app");
}

} // namespace Pellbrook::Sdk
