/*
 * Checks the sums behind the player's income: the rate per second, the rewards for a day and for a
 * VIP, the upgrade costs and the idle earnings. EarningSystem reads the levels from the shared
 * PlayerData, so a test sets them before it asks for an income or a reward. Proceed adds to the
 * balance there and keeps its unpaid remainder in the object.
 */
#include "day/earning_system.h"

#include "core/save/player_data.h"
#include "support/engine_test.h"

#include <set>

namespace Pellbrook::Day {
namespace {

using Upgrade::UpgradeType;

class EarningSystemTest : public Engine::EngineTest {
protected:
    static void SetLevels(int equipment, int staff, int attracting) {
        PlayerData::Data().UpgradeEquipmentLevel = equipment;
        PlayerData::Data().UpgradeStaffLevel = staff;
        PlayerData::Data().UpgradeAttractingLevel = attracting;
    }
};

TEST_F(EarningSystemTest, IncomeAndRewardsFollowTheLevels) {
    struct Case {
        int Equipment, Staff, Attracting, Income, LeastDay, GreatestDay;
    };
    // The income is in hundredths of a coin per second. At 572, fifty seconds bring 286 coins, and
    // 5 percent either way gives 271 to 300, rounded down. Without income the range lies around
    // 100.
    for (const Case& c : {Case{1, 1, 1, 0, 95, 105}, Case{2, 1, 1, 572, 271, 300}, Case{2, 2, 2, 1258, 597, 660},
                          Case{5, 4, 3, 7207, 3423, 3783}, Case{9, 11, 11, 57200, 27170, 30030}}) {
        SetLevels(c.Equipment, c.Staff, c.Attracting);
        EXPECT_EQ(EarningSystem::Calc100xRevenuePerSec(), c.Income);
        std::set<int> days;
        for (int draw = 0; draw < 100; ++draw) {
            days.insert(EarningSystem::CalcCompleteRevenue());
        }
        // The reward is drawn at random, so a hundred draws must give more than one value. The set
        // is sorted, so its ends are the least and the greatest.
        EXPECT_GT(days.size(), 1u);
        EXPECT_GE(*days.begin(), c.LeastDay);
        EXPECT_LE(*days.rbegin(), c.GreatestDay);
        const int vip = EarningSystem::CalcVipRevenue();
        EXPECT_EQ(vip % 8, 0);
        EXPECT_THAT(vip / 8, testing::AllOf(testing::Ge(c.LeastDay), testing::Le(c.GreatestDay)));
    }
}

TEST_F(EarningSystemTest, TheTopLevelHasACostAndTheNextIsMissing) {
    for (const auto& [type, top, cost] :
         {std::tuple(UpgradeType::Equipment, 9, 624360), std::tuple(UpgradeType::Staff, 11, 677160),
          std::tuple(UpgradeType::Attracting, 11, 591360)}) {
        EXPECT_EQ(EarningSystem::CalcMaxLevel(type), top);
        EXPECT_EQ(EarningSystem::CalcCost(type, top), cost);
    }
    // A level without an entry costs 0 and logs one error.
    EXPECT_EQ(EarningSystem::CalcCost(UpgradeType::Staff, 12), 0);
    EXPECT_THAT(Logged.TakeErrors(), testing::ElementsAre("EarningMaster not found. type=Staff, level=12"));
}

TEST_F(EarningSystemTest, IdleIncomeCarriesHundredthsAndDropsTheSecondsOfALongFrame) {
    SetLevels(2, 1, 1);
    EarningSystem earnings;
    // At 5.72 coins a second, 3.5 s pay one second: 5 coins, with 0.72 carried. Two whole seconds
    // are dropped and 0.5 s is kept. Adding 0.4 s gives 0.9, which pays nothing yet; 0.2 s more
    // passes a second, and 5.72 + 0.72 = 6.44 adds 6 coins to make 11.
    for (const auto& [seconds, balance] : {std::pair(3.5f, 5), std::pair(0.4f, 5), std::pair(0.2f, 11)}) {
        earnings.Proceed(seconds);
        EXPECT_EQ(PlayerData::Data().CoinCount, balance);
    }
}

TEST_F(EarningSystemTest, ALevelBeyondTheTableEarnsAsTheTopOne) {
    SetLevels(9, 11, 11);
    const int top = EarningSystem::Calc100xRevenuePerSec();
    SetLevels(9, 11, std::numeric_limits<int>::max());
    EXPECT_EQ(EarningSystem::Calc100xRevenuePerSec(), top);
}

TEST_F(EarningSystemTest, TheBalanceDoesNotOverflow) {
    SetLevels(9, 11, 11);
    PlayerData::Data().CoinCount = std::numeric_limits<int>::max() - 1;
    // One second at the top levels earns 572 coins, far more than the single coin of room left.
    EarningSystem().Proceed(1);
    EXPECT_EQ(PlayerData::Data().CoinCount, std::numeric_limits<int>::max());
}

} // namespace
} // namespace Pellbrook::Day
