#include "forecourt/repairshop/hood_game.h"

#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/input/pointer.h"
#include "engine/tween/tween.h"
#include "services/device/haptics.h"

namespace Pellbrook::RepairShop {
namespace {

constexpr float HintLockSeconds = 1;

} // namespace

// A finger that is already down when the repair begins is measured from the bottom of the screen, so that a touch held
// over from the last step still opens the hood.
Task<> HoodGame::RunAsync(CancellationToken ct) {
    _tutorialController->SetLockTime(HintLockSeconds);
    _tutorialController->Show();
    Vec2 downPoint{0, 0};
    bool isOpen = false;
    while (!ct.IsCancelled() && !isOpen) {
        if (Pointer::WentDown()) {
            downPoint = Pointer::Position();
        } else if (Pointer::IsHeld() && Pointer::Position().y - downPoint.y > SwipeThreshold) {
            Haptics::Play(HapticPattern::MediumImpact);
            co_await Tween::LocalEuler(_hoodTransform, OpenAngles, OpenSeconds);
            Haptics::Play(HapticPattern::MediumImpact);
            isOpen = true;
        }
        co_await NextStep();
    }
}

} // namespace Pellbrook::RepairShop
