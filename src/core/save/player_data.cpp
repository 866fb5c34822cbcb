/*
 * Keeps a player's numbers within reach: the setters bound or guard what play changes, and the
 * check after loading refuses a file whose values could not come from play.
 */
#include "core/save/player_data.h"

#include "core/game.h"
#include "core/save/save_errors.h"

#include <set>

namespace Pellbrook::SaveData {

void PlayerData::AddCoins(std::int64_t amount) {
    constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Highest = std::numeric_limits<std::int32_t>::max();
    // The amount is clamped, not the sum, so the addition cannot overflow even for a huge 64-bit
    // amount. With a balance of 2,147,483,600 and an amount of 100, the clamp leaves 47 and the
    // balance stops at 2,147,483,647.
    CoinCount = static_cast<std::int32_t>(CoinCount + std::clamp(amount, Lowest - CoinCount, Highest - CoinCount));
}

void PlayerData::SetInstallTime() {
    if (InstallTime <= 0) {
        const auto now = Application::Current().GetHost().WallClock();
        InstallTime = std::chrono::floor<std::chrono::milliseconds>(now).time_since_epoch().count();
    }
}

void PlayerData::OnLoaded() const {
    const bool countersReachable =
        std::ranges::all_of(std::array{CurrentDay, UpgradeEquipmentLevel, UpgradeStaffLevel, UpgradeAttractingLevel},
                            [](std::int32_t counter) { return counter >= 1; });
    const bool levelsReachable = UpgradeEquipmentLevel <= TopEquipmentLevel && UpgradeStaffLevel <= TopStaffLevel &&
                                 UpgradeAttractingLevel <= TopAttractingLevel;
    if (!countersReachable || !levelsReachable || CurrentDay > MostDays || CoinCount < 0) {
        RaiseDamaged("The player's record holds a day, a level or a balance that no game reaches");
    }
    std::set<FReward::FRewardType> seen;
    for (const FReward::FRewardType reward : UnlockedFRewards) {
        const auto number = static_cast<int>(reward);
        // Relies on the numbers running from just above None up to RepairCar: a reward numbered
        // higher is refused until this bound moves. The insert fails for a repeat.
        if (number <= static_cast<int>(FReward::FRewardType::None) ||
            number > static_cast<int>(FReward::FRewardType::RepairCar) || !seen.insert(reward).second) {
            RaiseDamaged("The player's record lists a reward that no game gives");
        }
    }
}

} // namespace Pellbrook::SaveData
