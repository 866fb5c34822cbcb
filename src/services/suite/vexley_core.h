#pragma once

#include "core/game.h"
#include "services/suite/settings.h"

namespace Pellbrook {

class IVexleySdk;

/// The first of `candidates` whose exact type is `T`, or null.
template <class T, class Base>
T* FindExactly(const std::vector<std::shared_ptr<Base>>& candidates) {
    for (const std::shared_ptr<Base>& candidate : candidates) {
        if (Base& object = *candidate; typeid(object) == typeid(T)) {
            return dynamic_cast<T*>(&object);
        }
    }
    return nullptr;
}

/// What the publisher's suite holds, as its modules are shown it.
struct VexleyCoreContext {
    std::vector<std::shared_ptr<IVexleySdk>> RegisteredSdks;
    std::vector<std::shared_ptr<IVexleySettingsProvider>> RegisteredModules; ///< Those that wrap no SDK.
    std::vector<std::shared_ptr<IVexleySettingsInfo>> RegisteredSettings;

    template <class T>
    const T* GetSettings() const {
        return FindExactly<T>(RegisteredSettings);
    }
};

/// A module that starts an outside SDK.
class IVexleySdk : public Owner {
public:
    virtual bool IsInitialized() const = 0;
    /// Lower ones start first.
    virtual int Priority() const = 0;
    virtual std::vector<std::string> GetPrivacyLinks() const = 0;
    virtual void OnPreInitialize(const VexleyCoreContext& /*context*/) {}
    virtual Task<> Initialize(const VexleyCoreContext& context) = 0;
    virtual void OnPostInitialize(const VexleyCoreContext& /*context*/) {}
};

/// The core of the publisher's suite: it keeps the modules for the whole run, gives them their settings and starts
/// them.
class VexleyCore : public Owner {
public:
    template <class Module>
    static Module& Register() {
        const auto module = std::make_shared<Module>();
        if constexpr (std::derived_from<Module, IVexleySdk>) {
            Service<VexleyCore>()._sdks.push_back(module);
        } else {
            Service<VexleyCore>()._modules.push_back(module);
        }
        return *module;
    }

    /// Applies the settings file, then runs the SDK modules' three passes in the order of their priorities.
    static void Start();

    static VexleyCoreContext GetContext();

private:
    friend struct VexleySdkService;

    std::vector<IVexleySettingsProvider*> providers() const;
    Task<> initializeSdks();

    std::vector<std::shared_ptr<IVexleySdk>> _sdks;
    std::vector<std::shared_ptr<IVexleySettingsProvider>> _modules;
};

struct VexleySdkService {
    /// The registered SDK module of exactly that type, or null.
    template <class T>
    static T* GetSdk() {
        return FindExactly<T>(Service<VexleyCore>()._sdks);
    }

    /// The same for the suite's other modules.
    template <class T>
    static T* GetModule() {
        return FindExactly<T>(Service<VexleyCore>()._modules);
    }
};

} // namespace Pellbrook
