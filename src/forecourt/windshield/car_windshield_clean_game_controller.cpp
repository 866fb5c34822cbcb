/*
 * Shows the car variant that the level record names, then plays the phases strictly one after
 * another and reports the level complete when the last has ended. Each phase is awaited in full,
 * so no two of them run at once.
 */
#include "forecourt/windshield/car_windshield_clean_game_controller.h"

#include "day/screens/ui_tutorial_controller_v2.h"
#include "forecourt/windshield/phase_controller.h"
#include "forecourt/windshield/stencil_generator.h"

namespace Pellbrook::CarWindshieldClean {
namespace {

/// Between two phases the view stays where it is.
constexpr float StageTransitionSeconds = 0;
constexpr float StageLightAngle = 0;

} // namespace

void CarWindshieldCleanGameController::OnAwake() {
    if (const auto data = LevelDataAs<CarWindshieldCleanData>()) {
        _carVariants.at(static_cast<std::size_t>(data->Car()))->SetActive(true);
    }
}

Task<> CarWindshieldCleanGameController::Run() {
    _tutorialController->SetLockTime(HintLockSeconds);
    _tutorialController->Show();
    for (const Ref<PhaseController>& phase : _phaseList) {
        co_await phase->Run();
        // The last phase has no stage after it, so it clears the stencils instead: three phases
        // make two transitions.
        if (phase == _phaseList.back()) {
            _stencilGenerator->ClearStencil();
        } else {
            co_await RequestProceedLevelInternallyWithCameraTransitionAsync(_camera, StageTransitionSeconds,
                                                                            StageLightAngle, false, false);
        }
        // Disabled only after the transition, so the nozzle object stays active until then.
        phase->Disable();
    }
    _isComplete = true;
}

} // namespace Pellbrook::CarWindshieldClean
