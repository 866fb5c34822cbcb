/*
 * Fills each service slot with its local implementation when the shared instance is created.
 * Callers reach the slots through `Current`.
 */
#include "sdk/providers.h"

#include "engine/runtime/application.h"
#include "sdk/local/local_ad_mediation.h"
#include "sdk/local/local_analytics.h"
#include "sdk/local/local_notification_center.h"
#include "sdk/local/local_review_prompt.h"

namespace Pellbrook::Sdk {

Providers& Providers::Current() {
    return Engine::Service<Providers>();
}

Providers::Providers()
    : Ads(std::make_unique<LocalAdMediation>()),
      Events(std::make_unique<LocalEventAnalytics>()),
      Progression(std::make_unique<LocalProgressionAnalytics>()),
      Publisher(std::make_unique<LocalPublisherAnalytics>()),
      Attribution(std::make_unique<LocalAttribution>()),
      Social(std::make_unique<LocalSocial>()),
      Notifications(std::make_unique<LocalNotificationCenter>()),
      Review(std::make_unique<LocalReviewPrompt>()) {}

// Defined here, where the service types are complete: `unique_ptr` could not delete the types that
// the header only declares.
Providers::~Providers() = default;

} // namespace Pellbrook::Sdk
