#include "services/ads/mediation_settings.h"

namespace Pellbrook {

void MediationSettings::Read(SettingsReader& entry) {
    entry.Field("sdkKey", sdkKey);
    entry.Field("publisherCode", publisherCode);
    entry.Field("rewardedAdsDisabled", rewardedAdsDisabled);
    entry.Field("rewardedAdUnitIdAndroid", rewardedAdUnitIdAndroid);
    entry.Field("rewardedAdUnitIdIos", rewardedAdUnitIdIos);
    entry.Field("interstitialsDisabled", interstitialsDisabled);
    entry.Field("interstitialAdUnitIdAndroid", interstitialAdUnitIdAndroid);
    entry.Field("interstitialAdUnitIdIos", interstitialAdUnitIdIos);
    entry.Field("interstitialTimer", interstitialTimer);
    entry.Field("rvInterstitialTimer", rvInterstitialTimer);
    entry.Field("interstitialStartTimer", interstitialStartTimer);
    entry.Field("interstitialStartLevel", interstitialStartLevel);
    entry.Field("bannersDisabled", bannersDisabled);
    entry.Field("bannerAdUnitIdAndroid", bannerAdUnitIdAndroid);
    entry.Field("bannerAdUnitIdIos", bannerAdUnitIdIos);
    entry.Field("crossPromoAdUnitIdAndroid", crossPromoAdUnitIdAndroid);
    entry.Field("crossPromoAdUnitIdIos", crossPromoAdUnitIdIos);
    entry.Field("consentGeography", consentGeography);
    entry.List("privacyLinks", [this](SettingsReader* item) {
        if (item) {
            PrivacyLink& added = privacyLinks.emplace_back();
            item->Field("network", added.network);
            item->Field("link", added.link);
        }
    });
}

} // namespace Pellbrook
