#pragma once

#include "services/ads/mediation_settings.h"
#include "services/suite/vexley_core.h"

namespace Pellbrook {

enum class VexleyAdType { Interstitial = 0, Rewarded = 1, CrossPromo = 2, Banner = 3 };

/// The publisher's mediation module: it starts the ad SDK, and keeps an ad of each enabled kind loaded.
class VexleyMediationSdk : public IVexleySdk, public SettingsProvider<MediationSettings> {
public:
    /// The preference that holds the id by which the SDK knows this user.
    static constexpr const char* UserIdKey = "vexley_user_id";

    bool IsInitialized() const override;
    int Priority() const override { return 0; }
    std::vector<std::string> GetPrivacyLinks() const override;
    Task<> Initialize(const VexleyCoreContext& context) override;
    std::string Name() const override { return "VexleyMediationSdk"; }

    bool IsAdReady(VexleyAdType adType) const;
    /// Asks for every kind of ad that the settings allow.
    void LoadAds() const;
    /// False when it does not start the ad: the SDK is not up, the kind is disabled, or the pacing forbids it.
    bool ShowAd(VexleyAdType adType, const std::string& placement = {});
    /// Only a banner can be hidden.
    void HideAd(VexleyAdType adType) const;
    void SetBannerBackgroundColor(Color color) const;

    static std::string ReadOrCreateUserId();

private:
    void keepLoaded(const Sdk::AdEvents& events, const std::string& adUnitId);
    void onMediationInitialized(const Sdk::MediationConfiguration& configuration) const;
    bool showInterstitial(const std::string& placement);
    bool showRewarded(const std::string& placement) const;

    double _lastInterstitialShowTime = 0;
};

} // namespace Pellbrook
