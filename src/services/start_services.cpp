/*
 * Registers the suite's modules, starts the core, then installs the debugger and the consent
 * checker. Registration must come before `VexleyCore::Start`, which gives settings to the modules
 * it finds at that moment and starts the SDK modules among them.
 */
#include "services/start_services.h"

#include "services/ads/vexley_mediation_sdk.h"
#include "services/analytics/analytics_modules.h"
#include "services/device/app_info.h"
#include "services/device/gdpr_checker.h"
#include "services/suite/corvane_attribution_sdk.h"
#include "services/suite/corvane_social_sdk.h"
#include "services/suite/vexley_debug.h"
#include "services/suite/vexley_debugger.h"
#include "services/tuning/remote_config.h"

namespace Pellbrook {

void StartServices() {
    VexleyCore::Register<VexleyDebug>();
    VexleyCore::Register<AppInfo>();
    VexleyCore::Register<RemoteConfig>();
    // SDK modules of equal priority start in the order in which they are registered here.
    VexleyCore::Register<VexleyMediationSdk>();
    VexleyCore::Register<VexleyEventAnalyticsSdk>();
    VexleyCore::Register<CorvaneAttributionSdk>();
    VexleyCore::Register<CorvaneSocialSdk>();
    VexleyCore::Register<CorvaneProgressionSdk>();
    VexleyCore::Start();
    VexleyDebugger::Install();
    GDPRChecker::Install();
}

} // namespace Pellbrook
