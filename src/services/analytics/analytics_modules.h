/*
 * Declares the modules through which the suite starts two analytics SDKs and learns their state
 * and privacy links. The event module asks its SDK whether it is ready, while the progression
 * module keeps a flag of its own.
 */
#pragma once

#include "services/suite/vexley_core.h"

namespace Pellbrook {

struct AnalyticsSdkSettings : IVexleySettingsInfo {
    std::string privacyLink;

    void Read(RecordReader& entry) override { entry.Optional("privacyLink", privacyLink); }
};

// Both add nothing to the base, but being distinct types they give each module its own
// `SettingsProvider`.
struct EventAnalyticsSettings : AnalyticsSdkSettings {};
struct ProgressionSettings : AnalyticsSdkSettings {};

/// Starts the event analytics SDK.
class VexleyEventAnalyticsSdk : public IVexleySdk, public SettingsProvider<EventAnalyticsSettings> {
public:
    bool IsInitialized() const override;
    int Priority() const override { return 0; }
    // The list has one element even when the link is empty.
    std::vector<std::string> GetPrivacyLinks() const override { return {Settings().privacyLink}; }
    Task<> Initialize(const VexleyCoreContext& context) override;
    std::string Name() const override { return "VexleyEventAnalyticsSdk"; }
};

/// Starts the progression analytics SDK.
class CorvaneProgressionSdk : public IVexleySdk, public SettingsProvider<ProgressionSettings> {
public:
    bool IsInitialized() const override { return _initialized; }
    int Priority() const override { return 1; }
    std::vector<std::string> GetPrivacyLinks() const override { return {Settings().privacyLink}; }
    Task<> Initialize(const VexleyCoreContext& context) override;
    std::string Name() const override { return "CorvaneProgressionSdk"; }

private:
    // Set by the first `Initialize` and not cleared by this class.
    bool _initialized = false;
};

} // namespace Pellbrook
