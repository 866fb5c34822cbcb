/*
 * Drives the mediation SDK with the module's settings: it starts the SDK, keeps full-screen ads
 * loaded and decides whether an ad may be shown. `Initialize` subscribes first and starts
 * afterwards; the reported start triggers the first load, and each hiding or failure of an ad
 * triggers another. `AdService` asks `IsAdReady` and then `ShowAd`, whose false means that no ad
 * will follow.
 */
#include "services/ads/vexley_mediation_sdk.h"

#include "engine/runtime/preferences.h"
#include "sdk/providers.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/suite/vexley_debug.h"
#include "services/tuning/remote_config.h"

namespace Pellbrook {
namespace {

using Sdk::AdFormat;

// Without a pause, a load that fails at once would be repeated without end.
constexpr float ReloadDelaySeconds = 1;

Sdk::AdMediation& sdk() {
    return *Sdk::Providers::Current().Ads;
}

} // namespace

bool VexleyMediationSdk::IsInitialized() const {
    return sdk().IsInitialized();
}

std::vector<std::string> VexleyMediationSdk::GetPrivacyLinks() const {
    std::vector<std::string> links;
    for (const auto& entry : Settings().privacyLinks) {
        links.push_back(entry.link);
    }
    return links;
}

Task<> VexleyMediationSdk::Initialize(const VexleyCoreContext& context) {
    const MediationSettings& settings = Settings();
    // May be null, in which case logging is not verbose.
    const auto* debug = context.GetSettings<VexleyDebugSettings>();
    // Subscribed before `Start`, so that no event raised during the call is missed.
    sdk().Initialized.Subscribe(
        this, [this](const Sdk::MediationConfiguration& configuration) { onMediationInitialized(configuration); });
    keepLoaded(sdk().Interstitial, settings.interstitialAdUnitIdAndroid);
    keepLoaded(sdk().Rewarded, settings.rewardedAdUnitIdAndroid);
    sdk().Start({
        .SdkKey = settings.sdkKey,
        .UserId = ReadOrCreateUserId(),
        .IsVerbose = debug && debug->debugLogLevel == DebugLogLevel::Verbose,
        .ExtraParameters = {{"publisher_code", settings.publisherCode}},
        .AdUnitIds = {settings.interstitialAdUnitIdAndroid, settings.bannerAdUnitIdAndroid,
                      settings.rewardedAdUnitIdAndroid},
        .Geography = settings.consentGeography,
    });
    // Does not wait for the SDK: the work goes on in `onMediationInitialized`.
    return {};
}

bool VexleyMediationSdk::IsAdReady(VexleyAdType adType) const {
    switch (adType) {
    case VexleyAdType::Interstitial:
        return sdk().IsReady(AdFormat::Interstitial, Settings().interstitialAdUnitIdAndroid);
    case VexleyAdType::Rewarded:
        return sdk().IsReady(AdFormat::Rewarded, Settings().rewardedAdUnitIdAndroid);
    case VexleyAdType::CrossPromo:
    // Neither kind is checked for a loaded ad. `ShowAd` decides, and refuses cross promotion.
    case VexleyAdType::Banner:
        return true;
    }
    return false;
}

// Asks for each enabled kind, whichever ad caused the reload.
void VexleyMediationSdk::LoadAds() const {
    if (!Settings().interstitialsDisabled) {
        sdk().Load(AdFormat::Interstitial, Settings().interstitialAdUnitIdAndroid);
    }
    if (!Settings().rewardedAdsDisabled) {
        sdk().Load(AdFormat::Rewarded, Settings().rewardedAdUnitIdAndroid);
    }
    if (!Settings().bannersDisabled) {
        sdk().CreateBanner(Settings().bannerAdUnitIdAndroid);
    }
}

bool VexleyMediationSdk::ShowAd(VexleyAdType adType, const std::string& placement) {
    // `AdService` takes false as a request that is over, so true may be returned only once the SDK
    // has been asked to show something.
    if (!IsInitialized()) {
        return false;
    }
    if (adType == VexleyAdType::Interstitial) {
        return showInterstitial(placement);
    }
    if (adType == VexleyAdType::Rewarded) {
        return showRewarded(placement);
    }
    if (adType == VexleyAdType::Banner && !Settings().bannersDisabled) {
        sdk().SetBannerShown(Settings().bannerAdUnitIdAndroid, true);
        return true;
    }
    return false;
}

void VexleyMediationSdk::HideAd(VexleyAdType adType) const {
    if (adType == VexleyAdType::Banner) {
        sdk().SetBannerShown(Settings().bannerAdUnitIdAndroid, false);
    }
}

void VexleyMediationSdk::SetBannerBackgroundColor(Color color) const {
    sdk().SetBannerBackground(Settings().bannerAdUnitIdAndroid, color);
}

std::string VexleyMediationSdk::ReadOrCreateUserId() {
    std::string userId = Preferences::Get(UserIdKey).value_or("");
    // An empty stored id counts as missing. Once stored, the id is kept for later runs, even if
    // the host should report another.
    if (userId.empty()) {
        userId = Application::Current().GetHost().DeviceId();
        Preferences::Set(UserIdKey, userId);
    }
    return userId;
}

void VexleyMediationSdk::keepLoaded(const Sdk::AdEvents& events, const std::string& adUnitId) {
    // The id is copied, since the subscriptions outlive the reference. An empty id matches
    // nothing, so a kind without an ad unit never causes a reload.
    const auto isOurs = [adUnitId](const Sdk::AdInfo& ad) { return !adUnitId.empty() && ad.AdUnitId == adUnitId; };
    const auto reload = [this] { LoadAds(); };
    // A shown ad is used up and a failed one is of no use, so both are replaced at once.
    events.DisplayFailed.Merge(events.Hidden).Where(isOurs).Subscribe(this, reload);
    // Only a failed load waits before the next attempt. The delayed call belongs to this object,
    // and nobody awaits it.
    events.LoadFailed.Where(isOurs).Subscribe(this,
                                              [this, reload] { CallAfter(this, ReloadDelaySeconds, reload).Forget(); });
}

void VexleyMediationSdk::onMediationInitialized(const Sdk::MediationConfiguration& configuration) const {
    // The event reports the end of the start, not its success, so a failed start arrives here too
    // and must not load ads.
    if (!IsInitialized()) {
        Log::Error("The mediation SDK failed to start");
        return;
    }
    LoadAds();
    AnalyticsManager::Instance().LogGameStart();
    if (AdManager::Instance().ForceLocationEU_Test) {
        Log::Info("ForceLocationEU_Test, VexleyGDPR.Initialize");
        sdk().ShowConsentForm();
    }
    Log::Info("The mediation SDK has started. Consent dialog: {}", EnumName(configuration.DialogState));
}

bool VexleyMediationSdk::showInterstitial(const std::string& placement) {
    const int pauseSeconds = RemoteConfig::LoadremoteData<int>("interstitialTimer");
    // The limit itself is still too early: with a pause of 30 and the last ad at 100, a call at
    // 130 is refused and one at 131 goes through.
    if (Settings().interstitialsDisabled || Time::Now() - _lastInterstitialShowTime <= pauseSeconds) {
        return false;
    }
    sdk().Show(AdFormat::Interstitial, Settings().interstitialAdUnitIdAndroid, placement);
    // Set only when an ad was asked for, so a refused call does not lengthen the pause.
    _lastInterstitialShowTime = Time::Now();
    return true;
}

// With a tuning value of 60, a call at 59 seconds is refused and one at 60 goes through.
bool VexleyMediationSdk::showRewarded(const std::string& placement) const {
    // The pacing holds back rewarded ads only after the start of the run, never between two of them.
    if (Settings().rewardedAdsDisabled || Time::Now() < RemoteConfig::LoadremoteData<int>("rvInterstitialTimer")) {
        return false;
    }
    sdk().Show(AdFormat::Rewarded, Settings().rewardedAdUnitIdAndroid, placement);
    return true;
}

} // namespace Pellbrook
