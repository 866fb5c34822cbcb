#pragma once

#include "content/levels/level_table.h"
#include "content/screens/screens.h"
#include "day/screens/auto_initializer.h"
#include "day/screens/ui_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "sdk/local/ad_card.h"
#include "support/services_test.h"

namespace Pellbrook {

/// The game's own screens in an empty scene, with the local ad network.
class ScreensTest : public ServicesTest {
protected:
    /// Long enough for a screen to spring up or to fade out.
    static constexpr float MotionTime = 0.8f;

    /// The roadmap shows the days' levels, so their records must be readable.
    void StartScreens() {
        Content::RegisterLevels();
        Content::RegisterScreens();
        StartAndSettle();
        AutoInitializer::OnLoad();
    }

    /// No ad is ready until `AdArrives`.
    void StartWithoutAds() {
        Network().FailsToLoad = true;
        StartScreens();
    }

    void AdArrives() {
        Network().FailsToLoad = false;
        RunSeconds(10);
    }

    static bool IsAdShowing() { return static_cast<bool>(Scene::FindFirst<Sdk::AdCard>()); }

    void WatchAd() {
        RunSeconds(Sdk::AdCard::WatchSeconds + MotionTime);
        ASSERT_TRUE(TapButton("AdCollect"));
    }

    void SkipAd() {
        RunSeconds(MotionTime);
        ASSERT_TRUE(TapButton("AdClose"));
    }
};

} // namespace Pellbrook
