#pragma once

#include "core/game.h"

namespace Pellbrook {

/// Through this the game asks for ads. Rewarded ads are the only ones that the player ever sees.
class AdManager : public Owner {
public:
    /// What a pacing of interstitials would go by.
    struct Pacing {
        std::int64_t Level = 0; ///< Ten times the day, plus the level.
        std::optional<WallTime> AppBootAt;
        std::optional<WallTime> LastRewardedAdClosedAt;
    };

    static AdManager& Instance();

    /// Makes the consent form open as soon as the mediation SDK has started.
    bool ForceLocationEU_Test = false;

    /// Only the first call of a run counts.
    void Initialize();
    void SetDayAndLevel(int day, int level);
    const Pacing& GetPacing() const { return _pacing; }

    bool IsRewardReady() const;
    /// `onClose` hears whether the reward was earned: at once, with false, when no ad is ready. `logName` names the
    /// placement.
    void ShowReward(std::function<void(bool)> onClose, const std::string& logName);
    /// The same as a task. The ad runs to its end whatever becomes of the waiter.
    Task<bool> ShowRewardAsync(const std::string& logName);

    /// These show nothing, and end at once.
    void ShowInterstitial(const std::function<void()>& onClose) const;
    Task<> ShowInterstitialAsync() const { return {}; }
    void ShowBanner() const {}
    void HideBanner() const;

    /// From the first call on, reports the revenue of every ad to the attribution SDK.
    void TrackAdRevenuePaid();

    // The mediation settings' pacing of interstitials, which nothing here goes by since none is ever shown.
    static float InterstitialStartTimer();
    static float InterstitialTimer();
    static float RVInterstitialTimer();
    static int InterstitialStartLevel();
    static bool InterstitialIsReady();

private:
    Pacing _pacing;
    bool _isTrackingRevenue = false;
};

} // namespace Pellbrook
