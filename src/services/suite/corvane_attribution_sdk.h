/*
 * Joins an SDK module to its settings record. The core fills the record from the settings file
 * first and calls `Initialize` afterwards, so the start can rely on `Settings()`.
 */
#pragma once

#include "services/suite/vexley_core.h"

namespace Pellbrook {

struct AttributionSettings : IVexleySettingsInfo {
    std::string iOSToken;
    std::string androidToken;
    std::string privacyLink;

    void Read(RecordReader& entry) override;
};

/// Starts the attribution SDK.
class CorvaneAttributionSdk : public IVexleySdk, public SettingsProvider<AttributionSettings> {
public:
    bool IsInitialized() const override { return _isInitialized; }
    int Priority() const override { return 1; }
    std::vector<std::string> GetPrivacyLinks() const override { return {Settings().privacyLink}; }
    Task<> Initialize(const VexleyCoreContext& context) override;
    // Also the key of the module's entry in the settings file; without an entry of this name the
    // record keeps its defaults.
    std::string Name() const override { return "CorvaneAttributionSdk"; }

    /// Keeps one callback for the moment at which the SDK has started.
    void WhenInitialized(std::function<void()> callback) { _onInitialized = std::move(callback); }

    static void GDPRForgetMe();

private:
    bool _isInitialized = false;
    // Empty until `WhenInitialized` sets it; a second call replaces the first callback.
    std::function<void()> _onInitialized;
};

} // namespace Pellbrook
