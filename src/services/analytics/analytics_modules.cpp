/*
 * Starts the two analytics SDKs behind their modules; both tasks return without waiting for
 * anything.
 */
#include "services/analytics/analytics_modules.h"

#include "sdk/analytics.h"
#include "sdk/providers.h"

namespace Pellbrook {

bool VexleyEventAnalyticsSdk::IsInitialized() const {
    return Sdk::Providers::Current().Events->IsInitialized();
}

Task<> VexleyEventAnalyticsSdk::Initialize(const VexleyCoreContext& /*context*/) {
    Sdk::Providers::Current().Events->Start();
    return {};
}

Task<> CorvaneProgressionSdk::Initialize(const VexleyCoreContext& /*context*/) {
    // A second call must not start the SDK again, and the flag is set only once `Start` has
    // returned.
    if (!_initialized) {
        Sdk::Providers::Current().Progression->Start();
        _initialized = true;
    }
    return {};
}

} // namespace Pellbrook
