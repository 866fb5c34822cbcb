/*
 * Drives the home screen of a running game, from its first taps to what a restart keeps. The
 * fixture starts on day 12 and finds the controller; tests then wait until it takes input. Some
 * clicks are emitted on OnClick directly, so that several fall within one frame or come before the
 * screen is ready.
 */
#include "day/home/home_controller.h"

#include "core/save/data_serializer.h"
#include "core/save/signboard_data.h"
#include "day/day_camera.h"
#include "day/home/ui_day.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera_brain.h"
#include "engine/ui/button.h"
#include "support/day_test.h"

#include <algorithm>

namespace Pellbrook::Playtest {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class HomeTest : public DayTest {
protected:
    HomeTest() {
        AddLevel("Painting");
        StartDays({DayOf({}, "Puppet")}, 12);
        WaitFor("Home");
        Home = Scene::FindFirst<Day::HomeController>();
    }

    bool WaitForHomeScreen() {
        // Time passes before the first poll, so that a TakesInput() still true from before the
        // caller's last tap does not end the wait at once.
        Game->Wait(0.1f);
        return Game->WaitUntil([this] { return Home->TakesInput(); });
    }

    Ref<Day::HomeController> Home;
};

TEST_F(HomeTest, TapsCountOnlyOnceTheScreenIsInAndStartWinsOverTheOthers) {
    Game->Wait(0.1f);
    Home->_ui->_startButton->OnClick.Emit();
    ASSERT_TRUE(WaitForHomeScreen());
    Game->Wait(1);
    EXPECT_EQ(Spectator::DayState(), "Home");
    EXPECT_THAT(ButtonNames(), UnorderedElementsAre("Start", "Upgrade", "Signboard", "Settings"));
    EXPECT_EQ(std::ranges::count(ShownTexts(), "DAY 12"), 1) << "the day is told once, above START";

    // No frame runs between the two clicks, so both are pending together. Start must win although
    // Upgrade came first.
    Home->_ui->_upgradeButton->OnClick.Emit();
    Home->_ui->_startButton->OnClick.Emit();
    NextPuppet();
    EXPECT_THAT(ButtonNames(), IsEmpty());
}

TEST_F(HomeTest, TheUpgradeScreenOpensFirstAndOtherTapsOfThatFrameAreForgotten) {
    ASSERT_TRUE(WaitForHomeScreen());
    // Upgrade is clicked last and still decides which screen opens, so the order of clicks within
    // a frame does not matter.
    for (const auto& button : {Home->_ui->_signboardButton, Home->_ui->_settingButton, Home->_ui->_upgradeButton}) {
        button->OnClick.Emit();
    }
    Game->Wait(2.5f);
    EXPECT_THAT(ButtonNames(), UnorderedElementsAre("Equipment", "Staff", "Attracting", "Back"));
    EXPECT_TRUE(Home->_camera->CanDrag);

    Game->TapButton("Back");
    ASSERT_TRUE(WaitForHomeScreen());
    // A remembered Signboard or Settings click would have this second to open its screen.
    Game->Wait(1);
    EXPECT_THAT(ButtonNames(), UnorderedElementsAre("Start", "Upgrade", "Signboard", "Settings"));
    EXPECT_EQ(Home->_camera->_brain->ActiveCamera()->Object(), Home->_camera->_vcamHome);
}

TEST_F(HomeTest, ComesBackFromTheSettingsWithoutSlidingInAgain) {
    ASSERT_TRUE(WaitForHomeScreen());
    Game->TapButton("Settings");
    ASSERT_TRUE(Game->TapButton("Close"));
    // Stops at whichever comes first: input is taken, or the animator is back below its end, which
    // means a new slide-in. The next check passes only for the former.
    ASSERT_TRUE(Game->WaitUntil([this] { return Home->TakesInput() || Home->_ui->_animator->NormalizedTime() < 1; }));
    EXPECT_TRUE(Home->TakesInput());
}

TEST_F(HomeTest, EveryPaintingPaysAndIsSavedWithoutCountingAsALevelOfTheDay) {
    const std::vector<std::uint8_t> drawing = Bitmap(Vec2i(4, 4)).EncodePng();
    // Holding the last painting's flags keeps that object alive, so the puppet after Start cannot
    // get a new one at the same address and seem to share it.
    std::shared_ptr<Day::DayCustomize> paintingsFlags;
    for (const int paintings : {1, 2}) {
        ASSERT_TRUE(WaitForHomeScreen());
        Game->TapButton("Signboard");
        const auto painting = NextPuppet();
        paintingsFlags = painting->DayCustomize;
        Signboard::SignboardData::Data().Update(drawing);
        painting->IsWon = true;
        ASSERT_TRUE(Game->TapButton("ResultClaim"));
        ASSERT_TRUE(WaitForHomeScreen());
        EXPECT_FALSE(painting);
        EXPECT_EQ(Camera::Current(), Home->GetMainCamera());
        // The tolerance grows with the sum: 95 to 105 after one painting, 190 to 210 after two.
        // The check after the restart uses the same lower bound of 190.
        EXPECT_NEAR(PlayerData::Data().CoinCount, 100 * paintings, 5 * paintings);
    }
    EXPECT_THAT(TakeEvents({"level_"}), IsEmpty());
    Game->TapButton("Start");
    EXPECT_NE(NextPuppet()->DayCustomize, paintingsFlags);

    Game->Restart();
    EXPECT_EQ(PlayerData::Data().CurrentDay, 12);
    EXPECT_GE(PlayerData::Data().CoinCount, 190);
    EXPECT_TRUE(Signboard::SignboardData::Data().Texure());
}

TEST_F(HomeTest, ComesBackFromAPaintingThatCannotBeSaved) {
    for (const char* key : {"player_data", "signboard_data"}) {
        // A directory at the .tmp path keeps a file from being created there, which makes the
        // saves of both keys fail.
        std::filesystem::create_directory(DataSerializer::Instance().GetFilePath(key).string() + ".tmp");
    }
    ASSERT_TRUE(WaitForHomeScreen());
    Game->TapButton("Signboard");
    NextPuppet()->IsWon = true;
    Game->TapButton("ResultClaim");
    EXPECT_TRUE(WaitForHomeScreen());
    // Writes may still be pending when the home screen is back, so their errors are read only
    // after this.
    DataSerializer::Instance().WaitForWrites();
    EXPECT_FALSE(Logged.TakeErrors().empty());
    Logged.TakeWarnings();
}

} // namespace
} // namespace Pellbrook::Playtest
