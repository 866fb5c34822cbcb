#pragma once

#include <memory>

namespace Pellbrook::Sdk {

class AdMediation;
class Attribution;
class EventAnalytics;
class NotificationCenter;
class ProgressionAnalytics;
class PublisherAnalytics;
class ReviewPrompt;
class Social;

/// The outside services of this run: the local ones, unless another is put in its place before the services start.
struct Providers {
    static Providers& Current();

    Providers();
    ~Providers();

    std::unique_ptr<AdMediation> Ads;
    std::unique_ptr<EventAnalytics> Events;
    std::unique_ptr<ProgressionAnalytics> Progression;
    std::unique_ptr<PublisherAnalytics> Publisher;
    std::unique_ptr<Sdk::Attribution> Attribution;
    std::unique_ptr<Sdk::Social> Social;
    std::unique_ptr<NotificationCenter> Notifications;
    std::unique_ptr<ReviewPrompt> Review;
};

} // namespace Pellbrook::Sdk
