#pragma once

#include <optional>
#include <string>

namespace Pellbrook {

/// The game's tuning values. Read a value at the moment it is needed, and do not keep it.
class RemoteConfigManager {
public:
    /// One field for each tuning key, with its default.
    struct ConfigData {
        std::string ABPattern;
        float DayCompleteCancelDelay = 1.8f; ///< Seconds from the result's gauge to its plain claim button.
        float CancelDelay = 2;               ///< Seconds until an offer can be declined.
        int ReviewDialogDay = 2;             ///< The day at whose end the review prompt opens.
        int FReward = 1;                     ///< 0: no free rewards are offered.
        int GameData = 4;                    ///< The number of the day list.
        std::string CustomDimension;
        int Roadmap = 1;                   ///< Above 0: the roadmap is shown at the end of a day.
        int TitleImage = 0;                ///< Above 0: start-up ends with the title form.
        int DisableFirstUpgradeReward = 0; ///< 1: no free upgrade is offered on day 2.
        int CarWashSpeedFlag = 0;          ///< 1: the car wash runs faster.

        static ConfigData Load();
    };

    /// The defaults until the mediation SDK has started; from then on the values loaded at the first call.
    static ConfigData LoadRemoteData();

    // These change the loaded values for the rest of the run, and do nothing while none are loaded.
    static void DebugSetGameData(int value) { debugSet(&ConfigData::GameData, value); }
    static void DebugSetRoadmap(int value) { debugSet(&ConfigData::Roadmap, value); }
    static void DebugSetTitleImage(int value) { debugSet(&ConfigData::TitleImage, value); }

    /// For tests: these values hold from now on, whether or not the mediation SDK has started.
    static void Override(ConfigData values);

private:
    static void debugSet(int ConfigData::* key, int value);

    std::optional<ConfigData> _loadedConfigData;
};

} // namespace Pellbrook
