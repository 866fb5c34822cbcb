#pragma once

#include "core/game.h"

namespace Pellbrook {

class VexleyMediationSdk;
enum class VexleyAdType;

/// Keeps one pending request for each kind of ad, and passes the SDK's events on to it.
class AdService : public Owner {
public:
    /// Any callback may be absent. A request ends with the first hiding or failure of its ad.
    struct AdRequest {
        std::function<void()> OnAdHidden;
        std::function<void()> OnAdDisplayed;
        std::function<void(const std::string& adUnitId, const std::string& error)> OnAdDisplayFailed;
        std::function<void()> OnReceivedReward;
        std::function<void()> OnAdClicked;
    };

    AdService();

    /// Null until the services have started.
    static VexleyMediationSdk* Sdk();
    static bool Initialized();

    /// Runs `action` whenever the SDK reports its start while `owner` lives, and at once if it has started already.
    static void WhenInitialized(Ref<Owner> owner, const std::function<void()>& action);

    static bool RewardReady();
    static bool InterstitialReady();

    /// A rewarded request that is still pending is reported hidden first, and hears nothing more. When no ad starts,
    /// the new one is reported hidden at once.
    static void ShowReward(const std::string& logName, AdRequest request);
    /// The request replaces a pending one, which then hears nothing more. When no ad starts, it is reported hidden at
    /// once.
    static void ShowInterstitial(AdRequest request);

    static void ShowBanner(AdRequest request);
    static void HideBanner();
    static void SetBannerBackgroundColor(Color color);

    static float InterstitialStartTimer();
    static float InterstitialTimer();
    static float RVInterstitialTimer();
    static int InterstitialStartLevel();

    /// The mediation SDK delivers no tuning values, so every key has its default.
    template <class T>
    static T LoadRemoteConfig(std::string_view /*variableName*/, T defaultValue) {
        return defaultValue;
    }

private:
    static void show(VexleyAdType adType, const std::string& placement, AdRequest& pending);

    AdRequest _interstitialAdRequest;
    AdRequest _rewardAdRequest;
    AdRequest _bannerAdRequest;
};

} // namespace Pellbrook
