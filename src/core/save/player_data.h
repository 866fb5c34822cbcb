#pragma once

#include "core/level/freward_type.h"
#include "core/save/save_record.h"

#include <cstdint>
#include <vector>

namespace Pellbrook {
namespace SaveData {

/// The player's progress.
class PlayerData : public SaveRecord<PlayerData> {
public:
    static constexpr const char* DataName = "player_data";
    static constexpr const char* ClassName = "Pellbrook.SaveData.PlayerData";

    std::int32_t CurrentDay = 1;
    std::int32_t CoinCount = 0;
    std::int32_t UpgradeEquipmentLevel = 1;
    std::int32_t UpgradeStaffLevel = 1;
    std::int32_t UpgradeAttractingLevel = 1;
    std::vector<FReward::FRewardType> UnlockedFRewards; ///< In the order in which they were accepted.
    std::int64_t InstallTime = 0; ///< Unix time of the first start in milliseconds; 0 until it is set.

    /// Changes the balance, which stops at the limits of its 32 bits. Does not save.
    void AddCoins(std::int64_t amount);

    /// Records the present time unless an install time is already set. Does not save.
    void SetInstallTime();

    /// Raises `DamagedSaveError` for what no game reaches: a day or level below 1, a day past `MostDays`, a level
    /// past its upgrade table's top, a debt, or a reward list with unknown or repeated rewards. An install time of 0
    /// or less only means that none is set.
    void OnLoaded() const;

    /// Far past any player's game, and far from the day numbers that would overflow once multiplied for the ads.
    static constexpr std::int32_t MostDays = 1'000'000;

    /// The top level of each upgrade, the last row of its table in the station's economy.
    static constexpr std::int32_t TopEquipmentLevel = 9;
    static constexpr std::int32_t TopStaffLevel = 11;
    static constexpr std::int32_t TopAttractingLevel = 11;

    void VisitStoredFields(auto visit) {
        visit("CurrentDay", CurrentDay);
        visit("CoinCount", CoinCount);
        visit("UpgradeEquipmentLevel", UpgradeEquipmentLevel);
        visit("UpgradeStaffLevel", UpgradeStaffLevel);
        visit("UpgradeAttractingLevel", UpgradeAttractingLevel);
        visit("UnlockedFRewards", UnlockedFRewards);
        visit("InstallTime", InstallTime);
    }
};

} // namespace SaveData

using SaveData::PlayerData;

} // namespace Pellbrook
