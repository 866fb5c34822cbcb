/*
 * Reads from the ad SDK's configuration whether GDPR applies, and has that SDK show its consent
 * form.
 */
#include "services/ads/consent.h"

#include "sdk/ad_mediation.h"
#include "sdk/providers.h"

namespace Pellbrook::Consent {

bool IsGdprRegion() {
    return Sdk::Providers::Current().Ads->Configuration().Geography == Sdk::ConsentGeography::Gdpr;
}

void ShowForm() {
    Sdk::Providers::Current().Ads->ShowConsentForm();
}

} // namespace Pellbrook::Consent
