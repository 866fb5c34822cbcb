#include "core/save/player_data.h"

#include "core/game.h"

namespace Pellbrook::SaveData {

void PlayerData::AddCoins(std::int64_t amount) {
    constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();
    CoinCount = static_cast<std::int32_t>(CoinCount + std::clamp(amount, Lowest - CoinCount, Highest - CoinCount));
}

void PlayerData::SetInstallTime() {
    if (InstallTime <= 0) {
        const auto now = Application::Current().GetHost().WallClock();
        InstallTime = std::chrono::floor<std::chrono::milliseconds>(now).time_since_epoch().count();
    }
}

void PlayerData::OnLoaded() {
    for (std::int32_t* counter : {&CurrentDay, &UpgradeEquipmentLevel, &UpgradeStaffLevel, &UpgradeAttractingLevel}) {
        *counter = std::max(*counter, 1);
    }
}

} // namespace Pellbrook::SaveData
