/*
 * Works out upgrade costs and income from fixed tables with one row per level, and pays the idle
 * income. The static methods read the player's saved levels afresh on each call, so an upgrade
 * counts at once. Amounts stay in integer hundredths of a coin until they are paid out or returned
 * as whole coins. `Proceed` is the one method with state of its own: it gathers time and carries
 * the fraction of a coin that a payout leaves over.
 */
#include "day/earning_system.h"

#include "core/game.h"
#include "core/save/player_data.h"
#include "engine/runtime/random.h"

#include <span>

namespace Pellbrook::Day {
namespace {

using MasterData = EarningSystem::MasterData;
using Upgrade::UpgradeType;

constexpr int HundredthsPerCoin = 100;
// Each attracting level above the first adds a tenth of the base, so level 11, ten steps up,
// doubles it.
constexpr int AttractingLevelsToDouble = 10;
constexpr int EliteStaffBonusPercent = 30;
constexpr int SecondsOfIncomePerDay = 50;
constexpr int DayWithoutIncomeX100 = 10000;
constexpr float DaySpread = 0.05f;
constexpr int DaysPerVip = 8;

// From level 1 upwards.
constexpr MasterData EquipmentRows[] = {{0, 0},         {440, 5280},    {1100, 16500},  {1760, 31680}, {2860, 60060},
                                        {4180, 100320}, {5720, 308880}, {7480, 448800}, {9460, 624360}};
constexpr MasterData StaffRows[] = {{0, 700},       {440, 3960},     {880, 10560},   {1760, 21120},
                                    {2640, 39600},  {3740, 67320},   {5060, 197340}, {6600, 316800},
                                    {8360, 451440}, {10340, 558360}, {12540, 677160}};
constexpr MasterData AttractingRows[] = {{0, 1500},   {0, 3168},   {0, 7392},   {0, 14256},  {0, 29568}, {0, 58080},
                                         {0, 117216}, {0, 236544}, {0, 473088}, {0, 532224}, {0, 591360}};

// A saved level past these rows is damage to the player's record, which knows the top levels.
static_assert(std::size(EquipmentRows) == PlayerData::TopEquipmentLevel);
static_assert(std::size(StaffRows) == PlayerData::TopStaffLevel);
static_assert(std::size(AttractingRows) == PlayerData::TopAttractingLevel);

std::span<const MasterData> rowsOf(UpgradeType type) {
    switch (type) {
    case UpgradeType::Equipment:
        return EquipmentRows;
    case UpgradeType::Staff:
        return StaffRows;
    case UpgradeType::Attracting:
        return AttractingRows;
    }
    // For a value outside the enum, the empty span makes the top level 0 and every row lookup
    // fail.
    return {};
}

MasterData getMasterData(UpgradeType type, int level) {
    const std::span<const MasterData> rows = rowsOf(type);
    if (level < 1 || level > std::ssize(rows)) {
        Log::Error("EarningMaster not found. type={}, level={}", EnumName(type), level);
        // The zeros let the caller carry on: a missing level earns nothing and costs nothing.
        return {};
    }
    return rows[static_cast<std::size_t>(level - 1)];
}

} // namespace

int EarningSystem::CalcMaxLevel(UpgradeType upgradeType) {
    return static_cast<int>(rowsOf(upgradeType).size());
}

int EarningSystem::CalcCost(UpgradeType earningType, int level) {
    return getMasterData(earningType, level).cost;
}

int EarningSystem::Calc100xRevenuePerSec() {
    const PlayerData& player = PlayerData::Data();
    const int base = getMasterData(UpgradeType::Equipment, player.UpgradeEquipmentLevel).revenueX100 +
                     getMasterData(UpgradeType::Staff, player.UpgradeStaffLevel).revenueX100;
    // A level beyond the table comes only from a damaged save; it counts as the top one, and cannot overflow.
    const int attractingLevel = std::clamp(player.UpgradeAttractingLevel, 1, CalcMaxLevel(UpgradeType::Attracting));
    // Multiplying before dividing keeps the tenths in integer arithmetic. Equipment level 3 and
    // staff level 2 give 1100 + 440 = 1540; attracting level 3 makes that 1540 + 1540 * 2 / 10 =
    // 1848, and the staff bonus adds 554, for 2402 in all.
    const int attracted = base + base * (attractingLevel - 1) / AttractingLevelsToDouble;
    return attracted + attracted * EliteStaffBonusPercent / 100;
}

int EarningSystem::CalcCompleteRevenue() {
    const int income = Calc100xRevenuePerSec();
    // Equipment and staff both at level 1 earn nothing, so a fixed day stands in: 10000
    // hundredths, which the spread turns into about 95 to 105 coins.
    const int base = income > 0 ? income * SecondsOfIncomePerDay : DayWithoutIncomeX100;
    const int spread = static_cast<int>(Random().Range(-DaySpread, DaySpread) * static_cast<float>(base));
    return (base + spread) / HundredthsPerCoin;
}

int EarningSystem::CalcVipRevenue() {
    // Makes its own draw, so it need not be eight times a day's revenue that was drawn earlier.
    return CalcCompleteRevenue() * DaysPerVip;
}

void EarningSystem::Proceed(float dt) {
    _elapsedSec += dt;
    if (_elapsedSec < 1) {
        return;
    }
    // With 50 hundredths carried and an income of 2402, 2452 are due: 24 coins are paid and 52
    // hundredths carried on.
    const int due = _totalFraction + Calc100xRevenuePerSec();
    PlayerData::Data().AddCoins(due / HundredthsPerCoin);
    _totalFraction = due % HundredthsPerCoin;
    // Keeps only the part below a second: after 2.5 seconds one second has been paid and 0.5
    // remains.
    _elapsedSec = std::fmod(_elapsedSec, 1.0f);
}

} // namespace Pellbrook::Day
