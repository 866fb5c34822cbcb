/*
 * Passes the mediation SDK's ad events to the request pending for that kind of ad. The constructor
 * subscribes once, and the static methods then only swap the requests in the shared instance. A
 * request is stored before its ad is shown, and emptied before its last callback runs, so that
 * this callback can safely store another. While there is no SDK, nothing is ready and the settings
 * have their defaults.
 */
#include "services/ads/ad_service.h"

#include "sdk/providers.h"
#include "services/ads/vexley_mediation_sdk.h"

namespace Pellbrook {
namespace {

using AdRequest = AdService::AdRequest;

/// Takes the callback by value: it may replace the request that holds it.
template <class Callback, class... Arguments>
void notify(Callback callback, const Arguments&... arguments) {
    if (callback) {
        callback(arguments...);
    }
}

// There is no separate flag: a request is pending as long as it holds at least one callback.
bool isPending(const AdRequest& request) {
    return request.OnAdHidden || request.OnAdDisplayed || request.OnAdDisplayFailed || request.OnReceivedReward ||
           request.OnAdClicked;
}

/// A request is cleared before its last callback, which may well make the next one.
AdRequest take(AdRequest& pending) {
    return std::exchange(pending, {});
}

// The handlers refer to the slot, not to the request in it, so one subscription serves each
// request stored there later. The slot must therefore live as long as `owner`; here both belong to
// the service.
void forward(const Sdk::AdEvents& events, Ref<Owner> owner, AdRequest& pending) {
    // The request stays in place, since its hiding or failure is still to come.
    events.Displayed.Subscribe(owner, [&pending] { notify(pending.OnAdDisplayed); });
    events.Hidden.Subscribe(owner, [&pending] { notify(take(pending).OnAdHidden); });
    events.DisplayFailed.Subscribe(
        owner, [&pending](const Sdk::AdInfo& ad) { notify(take(pending).OnAdDisplayFailed, ad.AdUnitId, ad.Error); });
}

MediationSettings settings() {
    return AdService::Sdk() ? AdService::Sdk()->Settings() : MediationSettings();
}

} // namespace

AdService::AdService() {
    const Sdk::AdMediation& ads = *Sdk::Providers::Current().Ads;
    forward(ads.Interstitial, this, _interstitialAdRequest);
    forward(ads.Rewarded, this, _rewardAdRequest);
    // The reward does not end the request either: the hiding that follows delivers the answer.
    ads.Rewarded.RewardReceived.Subscribe(this, [this] { notify(_rewardAdRequest.OnReceivedReward); });
    // A banner request ends with its first click; further clicks find it empty.
    ads.Banner.Clicked.Subscribe(this, [this] { notify(take(_bannerAdRequest).OnAdClicked); });
}

VexleyMediationSdk* AdService::Sdk() {
    return VexleySdkService::GetSdk<VexleyMediationSdk>();
}

bool AdService::Initialized() {
    return Sdk() && Sdk()->IsInitialized();
}

void AdService::WhenInitialized(Ref<Owner> owner, const std::function<void()>& action) {
    // `action` is not told whether the start succeeded; it has to ask `Initialized` if that
    // matters.
    Sdk::Providers::Current().Ads->Initialized.Subscribe(owner, action);
    if (Initialized()) {
        action();
    }
}

bool AdService::RewardReady() {
    return Sdk() && Sdk()->IsAdReady(VexleyAdType::Rewarded);
}

bool AdService::InterstitialReady() {
    return Sdk() && Sdk()->IsAdReady(VexleyAdType::Interstitial);
}

void AdService::ShowReward(const std::string& logName, AdRequest request) {
    AdRequest& pending = Service<AdService>()._rewardAdRequest;
    // A request that would be replaced is closed as hidden first, so that its caller is not left waiting. Its close
    // callback may ask again, so this runs until nothing is pending.
    while (isPending(pending)) {
        notify(take(pending).OnAdHidden);
    }
    // The assignment yields the slot itself, filled before `show` begins, so events raised while
    // the ad is starting already find the request.
    show(VexleyAdType::Rewarded, logName, pending = std::move(request));
}

void AdService::ShowInterstitial(AdRequest request) {
    show(VexleyAdType::Interstitial, {}, Service<AdService>()._interstitialAdRequest = std::move(request));
}

void AdService::ShowBanner(AdRequest request) {
    // Stored even when there is no SDK to show the banner.
    Service<AdService>()._bannerAdRequest = std::move(request);
    if (Sdk()) {
        Sdk()->ShowAd(VexleyAdType::Banner);
    }
}

void AdService::HideBanner() {
    if (Sdk()) {
        Sdk()->HideAd(VexleyAdType::Banner);
    }
}

void AdService::SetBannerBackgroundColor(Color color) {
    if (Sdk()) {
        Sdk()->SetBannerBackgroundColor(color);
    }
}

float AdService::InterstitialStartTimer() {
    return settings().interstitialStartTimer;
}

float AdService::InterstitialTimer() {
    return settings().interstitialTimer;
}

float AdService::RVInterstitialTimer() {
    return settings().rvInterstitialTimer;
}

int AdService::InterstitialStartLevel() {
    return settings().interstitialStartLevel;
}

void AdService::show(VexleyAdType adType, const std::string& placement, AdRequest& pending) {
    // Evaluated left to right, so an ad is asked for only when it is ready. `ShowAd` can still
    // refuse because of pacing or a disabled kind. The request then hears `OnAdHidden` without
    // `OnAdDisplayed`, which `AdManager` turns into an unearned reward.
    const bool hasStarted = Sdk() && Sdk()->IsAdReady(adType) && Sdk()->ShowAd(adType, placement);
    if (!hasStarted) {
        notify(take(pending).OnAdHidden);
    }
}

} // namespace Pellbrook
