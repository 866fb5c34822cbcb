#pragma once

#include "engine/runtime/host.h"
#include "sdk/parameters.h"

namespace Pellbrook {

/// Through this the game reports what happens. What is reported before an SDK is ready is lost to that SDK.
class AnalyticsManager {
public:
    using MyParameter = Sdk::Parameter;

    static constexpr const char* LogNameEquipment = "upgrade_equipment";
    static constexpr const char* LogNameStaff = "upgrade_staff";
    static constexpr const char* LogNameAttracting = "upgrade_attracting";

    static AnalyticsManager& Instance();

    static bool EventAnalyticsInitialized();
    static bool ProgressionInitialized();

    static void LogEvent(const std::string& name, const std::vector<MyParameter>& parameters = {});
    void SetUserProperty(const std::string& name, const std::string& value) const;

    void LogInstall() const;
    void LogGameStart() const;

    void LogDayStart(int day) const;
    void LogDayComplete(int day) const;
    void LogLevelStart(int day, int level);
    void LogLevelComplete(int day, int level) const;
    void LogLevelFailed(int day, int level) const;

    /// The day's coins, claimed as they are or multiplied after an ad.
    void LogDayResult(int coin) const;
    void LogDayResultMultiplier(int coin) const;
    /// For an upgrade, `logName` is one of the three names above.
    void LogReduceMoney(int count, const std::string& logName) const;
    void LogUpgradeEquipment(int level) const;
    void LogUpgradeStaff(int level) const;
    void LogUpgradeAttracting(int level) const;

    void LogImpressionReward(const std::string& logName) const;
    void LogReceiveReward(const std::string& logName) const;
    void LogImpressionInterstitial() const;
    void LogClickBanner() const;

    void LogHarvest(int day) const { logDayEvent("harvest", day); }
    void LogHarvestStart(int day) const { logDayEvent("harvest_start", day); }
    void LogHarvestComplete(int day) const { logDayEvent("harvest_complete", day); }
    void LogGardenStart(int day) const { logDayEvent("garden_start", day); }
    void LogGardenComplete(int day) const { logDayEvent("garden_complete", day); }
    void LogChoppingWoodGame(const std::string& step, float time) const;

private:
    static void logDayEvent(const char* name, int day);

    Engine::WallTime _levelStartTime;
};

} // namespace Pellbrook
