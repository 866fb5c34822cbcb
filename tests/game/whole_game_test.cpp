#include "core/level/game_data.h"
#include "core/save/player_data.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

/// Home shows more decorations as upgrades are bought; beyond that, what the scene holds must not grow.
constexpr int ObjectsThatMayCome = 40;
/// A player's idle fiddling, once in a level and once at home.
constexpr float MonkeySeconds = 8;

struct WholeGame : GameTest {
    int CurrentDay() const { return PlayerData::Data().CurrentDay; }

    /// Plays on until the given day has begun and its home view takes input, and gives the objects alive then.
    int PlayToHomeOfDay(int day) {
        EXPECT_TRUE(Game->PlayDays(day - CurrentDay())) << "stuck before day " << day;
        EXPECT_TRUE(Game->PlayUntilState("Home")) << "no home view on day " << day;
        return Scene::ObjectCount();
    }
};

TEST_F(WholeGame, IsPlayedByTouchThroughTheWholeListAndIntoItsSecondPassThroughAMonkeyAndARestart) {
    Start();
    const GameData list = GameData::ParseGameData(4);
    const int listed = static_cast<int>(list.AllDayListData().size());
    const auto repeatable =
        std::ranges::count_if(list.AllDayListData(), [](const auto& day) { return !day.IsOneTime; });
    ASSERT_GT(repeatable, 0);

    ASSERT_TRUE(Game->PlayDays(listed / 2));
    Game->Monkey(MonkeySeconds);
    Game->Restart();
    EXPECT_GE(CurrentDay(), listed / 2) << "the restart lost finished days";
    ASSERT_TRUE(Game->PlayUntilState("Home"));
    Game->Monkey(MonkeySeconds);

    // The first day of the second pass, and the same entry of the list one round of repeatable days later.
    const int secondPass = listed + 1;
    const int objectsOnce = PlayToHomeOfDay(secondPass);
    const int objectsAgain = PlayToHomeOfDay(secondPass + static_cast<int>(repeatable));
    EXPECT_LE(objectsAgain, objectsOnce + ObjectsThatMayCome) << "the scene grows from pass to pass";
}

} // namespace
} // namespace Pellbrook::Playtest
