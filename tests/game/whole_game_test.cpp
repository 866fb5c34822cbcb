#include "core/level/game_data.h"
#include "core/save/player_data.h"
#include "day/earning_system.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using Day::EarningSystem;
using Upgrade::UpgradeType;

/// Home fills up over its first days, as free rewards and passing cars arrive.
constexpr int DaysToSettle = 8;
/// Visitors and passing cars come and go, so one home view is compared with another by the most of a few days.
constexpr int DaysCompared = 5;
constexpr int ObjectsThatMayVary = 10;
/// A player's idle fiddling, once in a level and once at home.
constexpr float MonkeySeconds = 8;

struct WholeGame : GameTest {
    static int CurrentDay() { return PlayerData::Data().CurrentDay; }

    static GameData DayList() { return GameData::ParseGameData(4); }

    static int RepeatableDays(const GameData& list) {
        return static_cast<int>(
            std::ranges::count_if(list.AllDayListData(), [](const auto& day) { return !day.IsOneTime; }));
    }

    /// Plays on until the given day has begun and its home view takes input, and gives the objects alive then.
    int PlayToHomeOfDay(int day) {
        EXPECT_TRUE(Game->PlayDays(day - CurrentDay())) << "stuck before day " << day;
        EXPECT_TRUE(Game->PlayUntilState("Home")) << "no home view on day " << day;
        return Scene::ObjectCount();
    }

    /// The most objects alive at home over a few days from `firstDay` on.
    int MostObjectsAtHome(int firstDay) {
        int most = 0;
        for (int day = firstDay; day < firstDay + DaysCompared; ++day) {
            most = std::max(most, PlayToHomeOfDay(day));
        }
        return most;
    }
};

TEST_F(WholeGame, IsPlayedByTouchThroughTheWholeListAndIntoItsSecondPassThroughAMonkeyAndARestart) {
    Start();
    const int listed = static_cast<int>(DayList().AllDayListData().size());

    ASSERT_TRUE(Game->PlayDays(listed / 2));
    Game->Monkey(MonkeySeconds);
    Game->Restart();
    EXPECT_GE(CurrentDay(), listed / 2) << "the restart lost finished days";
    ASSERT_TRUE(Game->PlayUntilState("Home"));
    Game->Monkey(MonkeySeconds);

    // The second pass plays only the days that repeat; its first two are enough to see it going round.
    EXPECT_TRUE(Game->PlayDays(listed + 3 - CurrentDay()));
    EXPECT_EQ(CurrentDay(), listed + 3);
}

TEST_F(WholeGame, HoldsNoMoreObjectsAfterARoundOfDaysThanBefore) {
    Start();
    const GameData list = DayList();
    const int secondPass = static_cast<int>(list.AllDayListData().size()) + 1;
    // With every upgrade bought, home shows all its decorations from the start.
    Start({}, [secondPass] {
        PlayerData& player = PlayerData::Data();
        player.CurrentDay = secondPass;
        player.UpgradeEquipmentLevel = EarningSystem::CalcMaxLevel(UpgradeType::Equipment);
        player.UpgradeStaffLevel = EarningSystem::CalcMaxLevel(UpgradeType::Staff);
        player.UpgradeAttractingLevel = EarningSystem::CalcMaxLevel(UpgradeType::Attracting);
    });
    const int settled = secondPass + DaysToSettle;
    const int before = MostObjectsAtHome(settled);
    const int after = MostObjectsAtHome(settled + RepeatableDays(list));
    EXPECT_LE(after, before + ObjectsThatMayVary) << "the scene grows from round to round";
}

} // namespace
} // namespace Pellbrook::Playtest
