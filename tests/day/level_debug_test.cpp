/*
 * Plays one level twice in a row and checks that each claim adds 100 coins to the balance, and
 * that a restart begins again at 0.
 */
#include "core/save/player_data.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using LevelHarnessTest = GameTest;

TEST_F(LevelHarnessTest, PaysForEachRoundOnTheResultScreenAndSavesNothing) {
    Start({.Level = "ComingRegular"});
    for (const int total : {100, 200}) {
        ASSERT_TRUE(Game->PlayLevel());
        ASSERT_TRUE(Game->TapButton("ResultClaim"));
        Game->Wait(3);
        EXPECT_EQ(PlayerData::Data().CoinCount, total);
    }
    Game->Restart();
    EXPECT_EQ(PlayerData::Data().CoinCount, 0);
}

} // namespace
} // namespace Pellbrook::Playtest
