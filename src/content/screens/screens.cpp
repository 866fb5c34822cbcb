#include "content/screens/screens.h"

#include "content/effects/effects.h"
#include "content/ui/ui_kit.h"
#include "day/screens/ui_manager.h"

namespace Pellbrook::Content {
namespace {

/// A level draws its own hints and gauges; the display only keeps the safe frame above them.
void describeHeadsUpDisplay(Builder root) {
    SafeFrame(OverlayCanvas(root, CanvasOrder::Hud));
    root.Add<UIInGameController>({});
}

void describeConfetti(Builder root) {
    const UiBuilder screen = OverlayCanvas(root, CanvasOrder::Confetti);
    root.Add<UIConfetti>({._bigParticle = Effects::ScreenConfetti(screen.Child("Big")),
                          ._smallParticle = Effects::SmallScreenConfetti(screen.Child("Small"))});
}

} // namespace

void RegisterScreens() {
    RegisterTemplate(UIManager::ResultKey, DescribeResultScreen);
    RegisterTemplate(UIManager::LevelFailedKey, DescribeLevelFailedScreen);
    RegisterTemplate(UIManager::InGameKey, describeHeadsUpDisplay);
    RegisterTemplate(UIManager::ConfettiKey, describeConfetti);
    RegisterTemplate(UIManager::RoadmapKey, DescribeRoadmapScreen);
}

} // namespace Pellbrook::Content
