/*
 * Tests the settings panel: its haptics switch, its about window, its links and the privacy entry.
 * Open makes a new panel, expects it hidden and shows it, so it is called again after each
 * restart. Results are read from the simulated machine, which records rumbles and opened pages,
 * and from the stored preferences.
 */
#include "day/screens/ui_setting.h"

#include "day/screens/screens_test.h"
#include "day/screens/ui_toggle.h"
#include "engine/runtime/preferences.h"
#include "engine/ui/image.h"
#include "sdk/local/local_ad_mediation.h"

#include <set>

namespace Pellbrook {
namespace {

class SettingsTest : public ScreensTest {
protected:
    static inline const Vec2 Background{540, 60};

    void Open() {
        Panel = ObjectTemplate("Settings", Content::SettingsScreen).Instantiate()->Get<UISetting>();
        EXPECT_FALSE(Panel->Object()->IsActive());
        Panel->Show();
        RunSeconds(MotionTime);
    }

    Ref<UISetting> Panel;
};

TEST_F(SettingsTest, HapticsThatWereSwitchedOffStayOffAfterARestart) {
    StartScreens();
    Open();
    EXPECT_TRUE(Panel->_hapticToggle->_imageOn->IsLive());
    TapButton("HapticSwitch");
    TapButton("OpenWebsite");

    Restart();
    StartScreens();
    Open();
    EXPECT_FALSE(Panel->_hapticToggle->_imageOn->IsLive());
    TapButton("OpenWebsite");
    // The link tap after the restart must not rumble. Switching haptics on again does so at once,
    // and exactly once.
    EXPECT_THAT(Machine.Rumbles, testing::IsEmpty());
    TapButton("HapticSwitch");
    EXPECT_EQ(Machine.Rumbles.size(), 1U);
}

TEST_F(SettingsTest, ATapOutsideClosesTheAboutWindowFirstAndThenThePanel) {
    StartScreens();
    Open();
    // The first point is the middle of the screen and the second lies outside the panel as well.
    // Either one may close only the about window.
    for (const Vec2& point : {Vec2(540, 960), Background}) {
        ASSERT_TRUE(TapButton("OpenAbout"));
        RunSeconds(MotionTime);
        Tap(point);
        RunSeconds(MotionTime);
        EXPECT_FALSE(Panel->_aboutWindow->IsActive());
        EXPECT_TRUE(Panel->IsShowing());
    }
    Tap(Background);
    // This second tap comes while the panel is already closing and must not disturb that; the
    // panel can be shown again afterwards.
    Tap(Background);
    RunSeconds(MotionTime);
    EXPECT_FALSE(Panel->IsShowing());

    Panel->Show();
    RunSeconds(MotionTime);
    EXPECT_TRUE(TapButton("Close"));
    RunSeconds(MotionTime);
    EXPECT_FALSE(Panel->IsShowing());
}

TEST_F(SettingsTest, EachLinkOpensAPageOfItsOwn) {
    StartScreens();
    Open();
    for (const char* name : {"Twitter", "Instagram", "Facebook", "Youtube", "OpenWebsite"}) {
        TapButton(name);
    }
    // A set drops repeats, so five entries mean that no two of the five buttons open the same
    // page.
    EXPECT_EQ(std::set(Machine.OpenedUrls.begin(), Machine.OpenedUrls.end()).size(), 5U);
}

TEST_F(SettingsTest, OffersTheConsentFormOnlyWhereTheLawAsksForIt) {
    StartScreens();
    Open();
    EXPECT_FALSE(TapButton("OpenPrivacy"));

    Machine.Locale = "de";
    Restart();
    StartScreens();
    // With this locale the game asks for consent at the start. The refusal gives the form in the
    // settings something to change to "granted".
    ASSERT_TRUE(TapButton("ConsentNo"));
    RunSeconds(MotionTime);
    Open();
    EXPECT_TRUE(TapButton("OpenPrivacy"));
    RunSeconds(MotionTime);
    EXPECT_TRUE(TapButton("ConsentYes"));
    EXPECT_EQ(Engine::Preferences::Get(Sdk::LocalAdMediation::ConsentKey), "granted");
}

} // namespace
} // namespace Pellbrook
