/*
 * Calls the debug menu's edits directly and restarts the app to see what reached the save.
 */
#include "services/debug/debug_options.h"

#include "core/save/data_manager.h"
#include "core/save/player_data.h"
#include "engine/runtime/preferences.h"
#include "engine/scene/scene.h"
#include "support/services_test.h"

namespace Pellbrook {
namespace {

using DebugTools = ServicesTest;

TEST_F(DebugTools, EditsStayInRangeAndAreSavedAtOnce) {
    // This is 483,647 below the largest 32-bit int, so the gift must stop at that limit and not
    // wrap round.
    PlayerData::Data().CoinCount = 2'147'000'000;
    DebugOptions::GiveMoney();
    DebugOptions::SetDay(-4);
    EXPECT_EQ(DebugOptions::Day(), 1);
    DebugOptions::GiveBackInstallDay();
    Restart();
    EXPECT_EQ(PlayerData::Data().CoinCount, 2'147'483'647);
    // One day in milliseconds below an install time of 0.
    EXPECT_EQ(PlayerData::Data().InstallTime, -86'400'000);
}

TEST_F(DebugTools, ResettingTheSaveRestartsANewGameAndKeepsThePreferences) {
    Start();
    DebugOptions::SetDay(9);
    DataManager::SetIsHapticOn(false);
    Preferences::Set("kept", "yes");
    DebugOptions::ResetSaveData();
    RunFrames();
    EXPECT_EQ(Scene::LoadedName(), "Loading");
    EXPECT_EQ(DebugOptions::Day(), 1);
    Restart();
    // The haptics switch belongs to the save and returns to its default; the preference survives.
    EXPECT_TRUE(DataManager::IsHapticOn());
    EXPECT_EQ(Preferences::Get("kept"), "yes");
}

} // namespace
} // namespace Pellbrook
