/*
 * Runs rewarded ads for the game and turns their events into counters, analytics and one answer
 * for the caller. The callbacks of a request share one record: display and reward are noted as
 * they arrive, and the answer waits until the ad is hidden or fails. Interstitial requests are
 * answered without an ad. Ad revenue takes a path of its own, from the mediation events straight
 * to attribution.
 */
#include "services/ads/ad_manager.h"

#include "core/save/analytics_data.h"
#include "sdk/ad_mediation.h"
#include "sdk/attribution.h"
#include "sdk/providers.h"
#include "services/ads/ad_service.h"
#include "services/analytics/analytics_manager.h"

namespace Pellbrook {
namespace {

constexpr std::int64_t LevelsPerDay = 10;

/// What has happened to one rewarded ad so far.
struct RewardShow {
    std::string LogName;
    std::function<void(bool)> OnClose;
    bool IsRewarded = false;
    bool IsDisplayed = false;

    void NoteDisplay() {
        IsDisplayed = true;
        AnalyticsManager::Instance().LogImpressionReward(LogName);
    }

    void NoteReward() {
        IsRewarded = true;
        // Counted before the save, so that the saved data includes this reward.
        ++AnalyticsData::Data().RewardReceiveCount;
        AnalyticsData::Data().SaveOrPlayOn();
        AnalyticsManager::Instance().LogReceiveReward(LogName);
    }

    void Close(bool isEarned) const {
        if (OnClose) {
            OnClose(isEarned);
        }
    }
};

WallTime now() {
    return Application::Current().GetHost().WallClock();
}

/// An ad unit id is one of the publisher's settings, which stay out of the log: the warning says only whether there was
/// one.
std::string_view withheld(const std::string& adUnitId) {
    return adUnitId.empty() ? "" : "(withheld)";
}

void reportRevenue(const Sdk::AdInfo& ad) {
    Sdk::Providers::Current().Attribution->TrackAdRevenue({
        .Source = Sdk::AdRevenue::MediationSource,
        .Amount = ad.Revenue,
        .Currency = "USD",
        .Network = ad.NetworkName,
        .AdUnitId = ad.AdUnitId,
        .Placement = ad.Placement,
    });
}

} // namespace

AdManager& AdManager::Instance() {
    return Service<AdManager>();
}

void AdManager::Initialize() {
    // A later call must not move the boot time.
    if (!_pacing.AppBootAt) {
        _pacing.AppBootAt = now();
    }
}

void AdManager::SetDayAndLevel(int day, int level) {
    // Day 3, level 4 gives 34. The constant's type makes the multiplication 64 bits wide.
    _pacing.Level = day * LevelsPerDay + level;
}

bool AdManager::IsRewardReady() const {
    return AdService::RewardReady();
}

void AdManager::ShowReward(std::function<void(bool)> onClose, const std::string& logName) {
    // Shared, because the callbacks outlive this call and the one for hiding must see what the
    // others noted.
    const auto show = std::make_shared<RewardShow>(RewardShow{logName, std::move(onClose)});
    if (!IsRewardReady()) {
        show->Close(false);
        return;
    }
    AdService::AdRequest request;
    request.OnAdDisplayed = [show] { show->NoteDisplay(); };
    request.OnReceivedReward = [show] { show->NoteReward(); };
    // Displayed, rewarded and hidden answers true; displayed and hidden answers false. `AdService`
    // also calls this for a request whose ad never started or that a newer one replaced.
    // `IsDisplayed` is then still false if nothing was shown, and the last closing time stays as
    // it was.
    request.OnAdHidden = [this, show] {
        ShowBanner();
        if (show->IsDisplayed) {
            _pacing.LastRewardedAdClosedAt = now();
        }
        show->Close(show->IsRewarded);
    };
    // Answers false and leaves the closing time alone.
    request.OnAdDisplayFailed = [show](const std::string& adUnitId, const std::string& error) {
        Log::Warning("Failed To Display Rewarded Ad :: Error = {} :: Ad Unit ID = {}", error, withheld(adUnitId));
        show->Close(false);
    };
    AdService::ShowReward(logName, std::move(request));
}

Task<bool> AdManager::ShowRewardAsync(const std::string& logName) {
    const CompletionSource<bool> closed;
    // The callback holds its own copy of the source, so the ad can finish after this method has
    // returned. When no ad is ready, the source is completed before the task is taken from it.
    ShowReward([closed](bool isEarned) { closed.Complete(isEarned); }, logName);
    return closed.AsTask();
}

void AdManager::ShowInterstitial(const std::function<void()>& onClose) const {
    // The caller's flow goes on as if an ad had just closed.
    if (onClose) {
        onClose();
    }
}

void AdManager::HideBanner() const {
    AdService::HideBanner();
}

float AdManager::InterstitialStartTimer() {
    return AdService::InterstitialStartTimer();
}

float AdManager::InterstitialTimer() {
    return AdService::InterstitialTimer();
}

float AdManager::RVInterstitialTimer() {
    return AdService::RVInterstitialTimer();
}

int AdManager::InterstitialStartLevel() {
    return AdService::InterstitialStartLevel();
}

bool AdManager::InterstitialIsReady() {
    return AdService::InterstitialReady();
}

void AdManager::TrackAdRevenuePaid() {
    // Sets the flag and reads its old value in one step. A second round of subscriptions would
    // report each payment twice.
    if (std::exchange(_isTrackingRevenue, true)) {
        return;
    }
    const Sdk::AdMediation& ads = *Sdk::Providers::Current().Ads;
    for (const Sdk::AdEvents* events : {&ads.Interstitial, &ads.Rewarded, &ads.Banner}) {
        events->RevenuePaid.Subscribe(this, &reportRevenue);
    }
}

} // namespace Pellbrook
