#include "content/screens/screens.h"

#include "content/effects/effects.h"
#include "content/ui/ui_kit.h"
#include "day/screens/ui_manager.h"

namespace Pellbrook::Content {
namespace {

void describeHeadsUpDisplay(Builder root) {
    const UiBuilder frame = SafeFrame(OverlayCanvas(root, CanvasOrder::Hud));
    const UiBuilder day = PopsIn(frame.Child("Day").Place(Anchor::TopLeft, {176, -96}, {276, 94}));
    root.Add<UIInGameController>({._dayText = Pill(day, "")});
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
