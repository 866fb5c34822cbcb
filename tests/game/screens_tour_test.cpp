#include "core/level/day_data.h"
#include "core/level/game_data.h"
#include "core/save/player_data.h"
#include "day/earning_system.h"
#include "forecourt/coming/coming_game_controller.h"
#include "forecourt/coming/gas_selector.h"
#include "playtest/spectator.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using Levels = std::array<int, 3>;

struct ScreensTour : GameTest {
    static constexpr float AdSeconds = 40;
    /// A reveal after an upgrade, or a screen sliding away.
    static constexpr float SettleSeconds = 1.5f;
    /// The middle of the default window, where the about window closes at a tap.
    static constexpr Vec2 AboutWindowPoint{270, 480};
    /// The seconds of idle income that the next save takes along, or that a quit loses.
    static constexpr int IdleSeconds = 5;

    static int IdleSlack() { return Day::EarningSystem::Calc100xRevenuePerSec() * IdleSeconds / 100 + 1; }
    /// The first day of the game's list, after `after`, whose record passes the test.
    static int FirstDayWhere(const std::function<bool(const DayData&)>& test, int after = 0) {
        const GameData list = GameData::ParseGameData(4);
        for (int day = after + 1; day <= std::ssize(list.AllDayListData()); ++day) {
            if (test(*DayData::GetDayData(list.EntryOfDay(day).Name))) {
                return day;
            }
        }
        ADD_FAILURE() << "no day of the list is like that";
        return 1;
    }

    static int NextVipDay(int after) {
        return FirstDayWhere([](const DayData& day) { return day.VipData != nullptr; }, after);
    }

    static int FirstDayOffering(FReward::FRewardType reward) {
        return FirstDayWhere([reward](const DayData& day) { return day.FRewardType == reward; });
    }

    static Levels UpgradeLevels() {
        const PlayerData& player = PlayerData::Data();
        return {player.UpgradeEquipmentLevel, player.UpgradeStaffLevel, player.UpgradeAttractingLevel};
    }

    void TapWrongGrade() {
        const auto level = Game->Watch().Level().As<Coming::ComingGameController>();
        ASSERT_TRUE(level);
        const Ref<Coming::GasSelector> table = level->_gasSelector;
        ASSERT_TRUE(Game->WaitUntil([&] { return table->_btnNo87->IsClickable; }));
        const Coming::GasKind asked = level->LevelDataAs<ComingData>()->Kind;
        const Coming::GasKind wrong = asked == Coming::GasKind::No91 ? Coming::GasKind::No87 : Coming::GasKind::No91;
        Game->Tap(ScreenPointOf(table->ButtonOf(wrong)->Object()));
    }

    bool WatchAd() { return Game->TapButton("AdCollect", AdSeconds); }
};

TEST_F(ScreensTour, EveryScreenAnswersTouchAloneAndTheProgressOutlastsARestart) {
    Start();

    // Day 1: a wrong grade fails the first level, which is played again; the result is multiplied.
    ASSERT_TRUE(Game->PlayUntilState("DayFlow"));
    TapWrongGrade();
    ASSERT_TRUE(Game->TapButton("Retry"));
    ASSERT_TRUE(Game->PlayUntilState("DayCompleted"));
    ASSERT_TRUE(Game->TapButton("ResultMultiply"));
    ASSERT_TRUE(WatchAd());
    ASSERT_TRUE(Game->TapButton("RoadmapNext"));

    // Day 2 opens on the upgrades: the first equipment step is paid with no coins, and staff with an ad.
    ASSERT_TRUE(Game->PlayUntilState("UpgradeDay"));
    EXPECT_GE(PlayerData::Data().CoinCount, 190) << "the multiplied result pays about twice the day or more";
    ASSERT_TRUE(Game->TapButton("Equipment"));
    Game->Wait(SettleSeconds);
    ASSERT_TRUE(Game->TapButton("Staff"));
    ASSERT_TRUE(WatchAd());
    Game->Wait(SettleSeconds);
    EXPECT_EQ(UpgradeLevels(), (Levels{2, 2, 1}));
    ASSERT_TRUE(Game->TapButton("StartDay"));

    ASSERT_TRUE(Game->PlayUntilState("Home"));
    ASSERT_TRUE(Game->TapButton("Settings"));
    ASSERT_TRUE(Game->TapButton("OpenAbout"));
    Game->Wait(SettleSeconds);
    Game->Tap(AboutWindowPoint);
    ASSERT_TRUE(Game->TapButton("Close"));
    ASSERT_TRUE(Game->TapButton("Start"));

    // The evening before the shop's first day, its free reward is unlocked with an ad.
    const int shopDay = FirstDayOffering(FReward::FRewardType::ConvenienceStore);
    ASSERT_TRUE(Game->PlayDays(shopDay - 1 - Spectator::Day()));
    ASSERT_TRUE(Game->PlayUntilState("DayCompleted"));
    ASSERT_TRUE(Game->TapButton("ResultClaim"));
    ASSERT_TRUE(Game->TapButton("RoadmapNext"));
    ASSERT_TRUE(Game->TapButton("Unlock"));
    ASSERT_TRUE(WatchAd());
    ASSERT_TRUE(Game->WaitUntil([] {
        return std::ranges::find(PlayerData::Data().UnlockedFRewards, FReward::FRewardType::ConvenienceStore) !=
               PlayerData::Data().UnlockedFRewards.end();
    }));

    // The next VIP is turned away, and after a restart on the same day, served.
    const int vipDay = NextVipDay(Spectator::Day());
    ASSERT_TRUE(Game->PlayDays(vipDay - Spectator::Day()));
    ASSERT_TRUE(Game->TapButton("VipNoThanks"));
    ASSERT_TRUE(Game->PlayUntilState("Home"));
    const int beforeVip = PlayerData::Data().CoinCount;
    Game->Restart();
    EXPECT_EQ(PlayerData::Data().CurrentDay, vipDay);
    ASSERT_TRUE(Game->TapButton("VipAccept"));
    ASSERT_TRUE(WatchAd());
    ASSERT_TRUE(Game->WaitUntil([&] { return PlayerData::Data().CoinCount >= beforeVip + 1000; }));

    // At the next home, an upgrade is bought with the VIP's coins.
    ASSERT_TRUE(Game->PlayUntilState("Home"));
    ASSERT_TRUE(Game->TapButton("Upgrade"));
    Game->Wait(SettleSeconds);
    Levels levels = UpgradeLevels();
    const int cost = Day::EarningSystem::CalcCost(Upgrade::UpgradeType::Attracting, levels[2]);
    const int beforeUpgrade = PlayerData::Data().CoinCount;
    ASSERT_GE(beforeUpgrade, cost);
    ASSERT_TRUE(Game->TapButton("Attracting"));
    ++levels[2];
    EXPECT_EQ(UpgradeLevels(), levels);
    EXPECT_LE(PlayerData::Data().CoinCount, beforeUpgrade - cost + IdleSlack());
    Game->Wait(SettleSeconds);
    ASSERT_TRUE(Game->TapButton("Back"));

    const PlayerData kept = PlayerData::Data();
    Game->Restart();
    EXPECT_EQ(PlayerData::Data().CurrentDay, kept.CurrentDay);
    EXPECT_EQ(UpgradeLevels(), levels);
    EXPECT_GE(PlayerData::Data().CoinCount, kept.CoinCount - IdleSlack()) << "only idle income may be lost";
}

} // namespace
} // namespace Pellbrook::Playtest
