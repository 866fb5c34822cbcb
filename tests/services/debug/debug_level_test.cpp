/*
 * Runs the debug level through the game driver, once by itself and once under a rewarded ad, to
 * see that it still completes.
 */
#include "services/debug/debug_level.h"

#include "engine/render/camera.h"
#include "services/ads/ad_manager.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using DebugLevelPlay = GameTest;

TEST_F(DebugLevelPlay, CompletesByItselfAfterItsTransition) {
    const Ref<DebugLevel> level = StartLevel<DebugLevel>("DebugLevel");
    EXPECT_EQ(Camera::Current(), level->_camera1);
    Game->Wait(2.9f);
    EXPECT_EQ(Camera::Current(), level->_camera2);
    // The second camera is current before the level counts as completed.
    EXPECT_FALSE(level->IsLevelCompleted());
    EXPECT_TRUE(Game->PlayLevel());
}

TEST_F(DebugLevelPlay, TheAutoplayerWatchesAnAdThatCoversIt) {
    StartLevel<DebugLevel>("DebugLevel");
    Game->Wait(1);
    const Task<bool> earned = AdManager::Instance().ShowRewardAsync("freward");
    ASSERT_TRUE(Game->Play(6));
    // True means that the autoplayer collected the reward instead of closing the ad early.
    EXPECT_TRUE(earned.Result());
}

} // namespace
} // namespace Pellbrook::Playtest
