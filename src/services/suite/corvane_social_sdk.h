#pragma once

#include "services/suite/vexley_core.h"

namespace Pellbrook {

struct SocialSdkSettings : IVexleySettingsInfo {
    std::string AppId;
    std::string privacyLink;

    void Read(RecordReader& entry) override;
};

/// Starts the social SDK, and stops game time while one of its screens hides the game.
class CorvaneSocialSdk : public IVexleySdk, public SettingsProvider<SocialSdkSettings> {
public:
    bool IsInitialized() const override { return _isInitialized; }
    int Priority() const override { return 1; }
    std::vector<std::string> GetPrivacyLinks() const override { return {Settings().privacyLink}; }
    Task<> Initialize(const VexleyCoreContext& context) override;
    std::string Name() const override { return "CorvaneSocialSdk"; }

private:
    Task<> startAndActivate();

    bool _isInitialized = false;
};

} // namespace Pellbrook
