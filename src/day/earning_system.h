#pragma once

#include "day/upgrade_type.h"

namespace Pellbrook::Day {

/// The station's economy: what upgrades cost, and what they earn. An instance pays the idle income.
class EarningSystem {
public:
    using UpgradeType = Upgrade::UpgradeType;

    struct MasterData {
        int revenueX100 = 0; ///< Hundredths of a coin a second at this level.
        int cost = 0;        ///< Coins for the step to the next level.
    };

    static int CalcMaxLevel(UpgradeType upgradeType);

    /// The top level has a cost too. Logs an error and gives 0 for a level that does not exist.
    static int CalcCost(UpgradeType earningType, int level);

    /// The player's income in hundredths of a coin a second.
    static int Calc100xRevenuePerSec();

    /// The coins of a finished day, and of a VIP's offer. Each call draws anew.
    static int CalcCompleteRevenue();
    static int CalcVipRevenue();

    /// Lets `dt` seconds pass, and pays for at most one of them. Does not save.
    void Proceed(float dt);

private:
    int _totalFraction = 0; ///< Hundredths of a coin, carried to the next payout.
    float _elapsedSec = 0;
};

} // namespace Pellbrook::Day
