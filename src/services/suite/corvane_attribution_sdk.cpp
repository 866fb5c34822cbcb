/*
 * Starts the attribution SDK from the module's own settings and the suite's debug settings. The
 * SDK's log lines go to `VexleyDebug`, and the callback kept by `WhenInitialized` runs at the end
 * of the first start.
 */
#include "services/suite/corvane_attribution_sdk.h"

#include "sdk/attribution.h"
#include "sdk/providers.h"
#include "services/debug_build.h"
#include "services/suite/vexley_debug.h"

namespace Pellbrook {
namespace {

// `Event` and `Default` both become `Info`. The return after the switch serves only a value
// outside the enumerators.
Sdk::AttributionLogLevel toAttributionLevel(DebugLogLevel level) {
    switch (level) {
    case DebugLogLevel::None:
        return Sdk::AttributionLogLevel::Suppress;
    case DebugLogLevel::Warn:
        return Sdk::AttributionLogLevel::Warn;
    case DebugLogLevel::Error:
        return Sdk::AttributionLogLevel::Error;
    case DebugLogLevel::Event:
    case DebugLogLevel::Default:
        return Sdk::AttributionLogLevel::Info;
    case DebugLogLevel::Verbose:
        return Sdk::AttributionLogLevel::Verbose;
    }
    return Sdk::AttributionLogLevel::Unset;
}

} // namespace

void AttributionSettings::Read(RecordReader& entry) {
    entry.Optional("iOSToken", iOSToken);
    entry.Optional("androidToken", androidToken);
    entry.Optional("privacyLink", privacyLink);
}

// This is not a coroutine: the work is done within the call, and the returned task is empty.
Task<> CorvaneAttributionSdk::Initialize(const VexleyCoreContext& context) {
    // A repeated call must neither start the SDK again nor run the callback twice.
    if (_isInitialized) {
        return {};
    }
    // Null when no registered provider holds these settings; the level then falls back to `None`,
    // which suppresses the SDK's log.
    const auto* debug = context.GetSettings<VexleyDebugSettings>();
    Sdk::Providers::Current().Attribution->Start({
        .AppToken = Settings().androidToken,
        .Environment = IsDebugBuild ? "sandbox" : "production",
        .LogLevel = toAttributionLevel(debug ? debug->debugLogLevel : DebugLogLevel::None),
        .SendsInBackground = true,
        .Log = [](const std::string& line) { VexleyDebug::Log(line, DebugLogLevel::Default); },
    });
    // Set before the callback runs, so that the callback already sees `IsInitialized` as true.
    _isInitialized = true;
    if (_onInitialized) {
        _onInitialized();
    }
    return {};
}

void CorvaneAttributionSdk::GDPRForgetMe() {
    Sdk::Providers::Current().Attribution->ForgetUser();
}

} // namespace Pellbrook
