/*
 * Checks how the manager creates, shares and replaces the screens it hands out. Templates must be
 * registered before it can initialize, a screen lasts as long as its scene, and in-game builders
 * act on one common display and day.
 */
#include "day/screens/screens_test.h"

namespace Pellbrook {
namespace {

using UIManagerTest = ScreensTest;

TEST_F(UIManagerTest, RefusesToWorkWithoutItsTemplates) {
    EXPECT_ANY_THROW(UIManager::Initialize());
    EXPECT_ANY_THROW(UIManager::GetUIRoadmap());
    // The two failures above must leave nothing behind that blocks a proper start once the
    // templates exist.
    Content::RegisterLevels();
    Content::RegisterScreens();
    UIManager::Initialize();
    EXPECT_TRUE(UIManager::GetUIRoadmap());
}

TEST_F(UIManagerTest, KeepsOneScreenUntilItsSceneIsGone) {
    StartScreens();
    const Ref<UICompleteCommonController> first = UIManager::UICompleteCommonController();
    EXPECT_EQ(UIManager::UICompleteCommonController(), first);
    Scene::LoadNow("Day");
    // Loading a scene destroys the old screen and empties the reference to it; the next request
    // makes a new one.
    EXPECT_FALSE(first);
    EXPECT_TRUE(UIManager::UICompleteCommonController());
}

TEST_F(UIManagerTest, AllBuildersShareOneDisplay) {
    StartScreens();
    // Hiding before anything was shown must not bring up a display.
    UIManager::GetInGameBuilder().Hide();
    EXPECT_FALSE(Scene::FindFirst<UIInGameController>());

    UIManager::GetInGameBuilder().SetDay(5).Show();
    const Ref<UIInGameController> display = Scene::FindFirst<UIInGameController>();
    EXPECT_TRUE(display->Object()->IsActive());
    EXPECT_EQ(UIManager::GetInGameBuilder().Day(), 5);

    UIManager::Reset();
    // Reset puts the day back to 1 but keeps the display, which the next Show uses again.
    EXPECT_EQ(UIManager::GetInGameBuilder().Day(), 1);
    UIManager::GetInGameBuilder().Show();
    EXPECT_THAT(Scene::FindAll<UIInGameController>(), testing::ElementsAre(display));
}

TEST_F(UIManagerTest, TheFailureScreenNeedsARetryOfItsOwnAtEveryShowing) {
    StartScreens();
    const Ref<UILevelFailedController> screen = UIManager::UILevelFailedController();
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_FALSE(screen->Object()->IsActive());
        const Task<> shown = screen->ShowAsync();
        RunSeconds(2);
        // In the second round this fails if the retry of the first showing still counts.
        EXPECT_FALSE(shown.IsDone());
        EXPECT_TRUE(TapButton("Retry"));
        RunSeconds(MotionTime);
        EXPECT_TRUE(shown.HasSucceeded());
    }
}

} // namespace
} // namespace Pellbrook
