/*
 * Applies the settings to the registered modules, then starts the SDK modules in a detached task.
 * Each pass covers all SDK modules before the next begins, and all passes share one context.
 */
#include "services/suite/vexley_core.h"

namespace Pellbrook {

void VexleyCore::Start() {
    VexleyCore& core = Service<VexleyCore>();
    // Must precede the start: applying settings replaces a provider's record, and the context
    // holds the records of the moment at which it is built.
    ApplySettingsFile(core.providers());
    core.initializeSdks().Forget();
}

VexleyCoreContext VexleyCore::GetContext() {
    const VexleyCore& core = Service<VexleyCore>();
    VexleyCoreContext context{.RegisteredSdks = core._sdks, .RegisteredModules = core._modules};
    for (IVexleySettingsProvider* provider : core.providers()) {
        context.RegisteredSettings.push_back(provider->GetSettings());
    }
    return context;
}

std::vector<IVexleySettingsProvider*> VexleyCore::providers() const {
    std::vector<IVexleySettingsProvider*> all;
    for (const auto& module : _modules) {
        all.push_back(module.get());
    }
    for (const auto& sdk : _sdks) {
        // An SDK module need not have settings; the cast gives null for one that has none.
        if (auto* provider = dynamic_cast<IVexleySettingsProvider*>(sdk.get())) {
            all.push_back(provider);
        }
    }
    return all;
}

Task<> VexleyCore::initializeSdks() {
    const VexleyCoreContext context = GetContext();
    std::vector<std::shared_ptr<IVexleySdk>> sdks;
    for (const auto& sdk : _sdks) {
        // `upper_bound` inserts behind equal priorities, which keeps their registration order: A,
        // B and C with priorities 1, 0 and 1 become B, A, C.
        sdks.insert(std::ranges::upper_bound(sdks, sdk->Priority(), {}, &IVexleySdk::Priority), sdk);
    }
    for (const auto& sdk : sdks) {
        sdk->OnPreInitialize(context);
    }
    for (const auto& sdk : sdks) {
        // Awaited one at a time, so a module that takes long holds back those behind it.
        co_await sdk->Initialize(context);
    }
    for (const auto& sdk : sdks) {
        sdk->OnPostInitialize(context);
    }
}

} // namespace Pellbrook
