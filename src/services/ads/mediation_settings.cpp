/*
 * Reads the mediation settings by name from one record. The settings themselves are optional,
 * while a privacy link must have both its parts.
 */
#include "services/ads/mediation_settings.h"

namespace Pellbrook {

void MediationSettings::Read(RecordReader& entry) {
    entry.Optional("sdkKey", sdkKey);
    // Handed to the SDK as the extra parameter "publisher_code".
    entry.Optional("publisherCode", publisherCode);
    entry.Optional("rewardedAdsDisabled", rewardedAdsDisabled);
    entry.Optional("rewardedAdUnitIdAndroid", rewardedAdUnitIdAndroid);
    entry.Optional("rewardedAdUnitIdIos", rewardedAdUnitIdIos);
    entry.Optional("interstitialsDisabled", interstitialsDisabled);
    entry.Optional("interstitialAdUnitIdAndroid", interstitialAdUnitIdAndroid);
    entry.Optional("interstitialAdUnitIdIos", interstitialAdUnitIdIos);
    // `AdService` returns this value to callers, but the pause that `VexleyMediationSdk` enforces
    // comes from the remote configuration under the same name. The same holds for
    // `rvInterstitialTimer`.
    entry.Optional("interstitialTimer", interstitialTimer);
    entry.Optional("rvInterstitialTimer", rvInterstitialTimer);
    entry.Optional("interstitialStartTimer", interstitialStartTimer);
    entry.Optional("interstitialStartLevel", interstitialStartLevel);
    entry.Optional("bannersDisabled", bannersDisabled);
    entry.Optional("bannerAdUnitIdAndroid", bannerAdUnitIdAndroid);
    entry.Optional("bannerAdUnitIdIos", bannerAdUnitIdIos);
    entry.Optional("crossPromoAdUnitIdAndroid", crossPromoAdUnitIdAndroid);
    entry.Optional("crossPromoAdUnitIdIos", crossPromoAdUnitIdIos);
    entry.Optional("consentGeography", consentGeography);
    entry.Optional("privacyLinks", privacyLinks);
}

void MediationSettings::PrivacyLink::Read(RecordReader& entry) {
    // Required although `GetPrivacyLinks` returns only the links.
    entry.Required("network", network);
    entry.Required("link", link);
}

} // namespace Pellbrook
