#pragma once

#include "sdk/analytics.h"
#include "sdk/attribution.h"
#include "sdk/social.h"

// The reporting SDKs, each of which writes what it is told to the `EventJournal`.

namespace Pellbrook::Sdk {

class LocalEventAnalytics : public EventAnalytics {
public:
    void Start() override { _isInitialized = true; }
    bool IsInitialized() const override { return _isInitialized; }
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

private:
    bool _isInitialized = false;
};

class LocalProgressionAnalytics : public ProgressionAnalytics {
public:
    void Start() override;
    void Progression(ProgressionStatus status, const std::vector<std::string>& steps) override;
    void Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                  const std::string& itemId) override;
    void Ad(AdAction action, AdKind kind, const std::string& sdkName, const std::string& placement) override;
    void SetCustomDimension(int number, const std::string& value) override;
};

class LocalPublisherAnalytics : public PublisherAnalytics {
public:
    void Send(const std::string& name, const Parameters& parameters) override;
};

/// Records nothing before it has started, or once it has been asked to forget the user.
class LocalAttribution : public Attribution {
public:
    void Start(const AttributionConfig& config) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;
    void ForgetUser() override;

private:
    bool _isTracking = false;
};

/// Has no screens of its own, so it never hides the game.
class LocalSocial : public Social, public Engine::Owner {
public:
    Engine::Task<> StartAsync() override;
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override;

private:
    bool _isInitialized = false;
};

} // namespace Pellbrook::Sdk
