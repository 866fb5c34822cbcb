#pragma once

#include "sdk/ad_mediation.h"
#include "services/suite/settings.h"

namespace Pellbrook {

/// The mediation module's entry of the settings file. The Android ad units are the ones in use.
struct MediationSettings : IVexleySettingsInfo {
    struct PrivacyLink {
        std::string network;
        std::string link;

        void Read(RecordReader& entry);
    };

    std::string sdkKey;
    std::string publisherCode;

    bool rewardedAdsDisabled = false;
    std::string rewardedAdUnitIdAndroid;
    std::string rewardedAdUnitIdIos;

    bool interstitialsDisabled = false;
    std::string interstitialAdUnitIdAndroid;
    std::string interstitialAdUnitIdIos;
    float interstitialTimer = 0;      ///< Seconds.
    float rvInterstitialTimer = 0;    ///< Seconds.
    float interstitialStartTimer = 0; ///< Seconds.
    int interstitialStartLevel = 0;

    bool bannersDisabled = false;
    std::string bannerAdUnitIdAndroid;
    std::string bannerAdUnitIdIos;

    std::string crossPromoAdUnitIdAndroid;
    std::string crossPromoAdUnitIdIos;

    /// `Unknown` leaves it to the system locale.
    Sdk::ConsentGeography consentGeography = Sdk::ConsentGeography::Unknown;
    std::vector<PrivacyLink> privacyLinks;

    void Read(RecordReader& entry) override;
};

} // namespace Pellbrook
