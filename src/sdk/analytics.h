#pragma once

#include "sdk/parameters.h"

namespace Pellbrook::Sdk {

/// Named events with parameters, and properties of the user.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;

    virtual void Start() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Show, RewardReceived, Clicked };
enum class AdKind { RewardedVideo, Interstitial, Banner };

/// Progress through the game, the flow of its currency, and its ads.
class ProgressionAnalytics {
public:
    virtual ~ProgressionAnalytics() = default;

    virtual void Start() = 0;
    /// `steps` go from the widest (the world) to the narrowest.
    virtual void Progression(ProgressionStatus status, const std::vector<std::string>& steps) = 0;
    virtual void Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId) = 0;
    virtual void Ad(AdAction action, AdKind kind, const std::string& sdkName, const std::string& placement) = 0;
    virtual void SetCustomDimension(int number, const std::string& value) = 0;
};

/// The transport beneath the publisher's own analytics.
class PublisherAnalytics {
public:
    virtual ~PublisherAnalytics() = default;

    virtual void Send(const std::string& name, const Parameters& parameters) = 0;
};

} // namespace Pellbrook::Sdk
