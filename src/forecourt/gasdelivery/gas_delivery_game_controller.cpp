#include "forecourt/gasdelivery/gas_delivery_game_controller.h"

#include "engine/ui/button.h"
#include "forecourt/gasdelivery/car_controller.h"
#include "forecourt/gasdelivery/drive_controller.h"
#include "forecourt/gasdelivery/gas_delivery_cam.h"
#include "forecourt/gasdelivery/screen_fade.h"
#include "forecourt/gasdelivery/stage_props.h"

namespace Pellbrook::GasDelivery {

Ref<Camera> GasDeliveryGameController::GetMainCamera() const {
    return _cam->MainCamera();
}

void GasDeliveryGameController::Initialize() {
    if (const auto data = LevelDataAs<GasDeliveryData>()) {
        CurrentStageType = data->Stage();
    }
    CurrentStage = _stageProps.at(static_cast<std::size_t>(CurrentStageType));
    CurrentStage->Init();
    _carController->ResetPositionAndRotation(CurrentStage->CarPosition(), CurrentStage->CarRotation());
    // The camera is authored at the first course; the way into the level must end at the chosen one.
    _cam->CutToDrivingView();

    // `Init` has delivered the goal's first value already, so only reaching it is heard here.
    CurrentStage->OnPassedGoal.Subscribe(this, [this](bool value) { OnGoal(value); });
    Progress.Where([](int progress) { return progress > 0; }).Subscribe(this, [this] { SuccessSequence().Forget(); });
    _retry->OnClick.Throttle(RetryThrottleSeconds).Subscribe(this, [this] { RetrySequence().Forget(); });
}

void GasDeliveryGameController::GameStart() {
    _driveController->OnDriving.Subscribe(this, [this](const DriveController::AccelInfo& input) { OnDriving(input); });
}

void GasDeliveryGameController::OnDriving(const DriveController::AccelInfo& input) const {
    _carController->DoMove(input.accel, input.angle, input.gear);
}

void GasDeliveryGameController::OnGoal(bool value) {
    if (!value) {
        return;
    }
    _driveController->Object()->SetActive(false);
    CurrentStage->StopGoalEffect();
    CurrentStage->HideMessage();
    _carController->DoStop();
    Progress.Add(1);
}

Task<> GasDeliveryGameController::SuccessSequence() {
    co_await _carController->MoveToGoal(CurrentStage->GoalPosition(), CurrentStage->GoalRotation());
    co_await Delay(ParkedPauseSeconds);
    co_await _screenFade->FadeOut();
    _retry->Object()->SetActive(false);
    _cam->ChangeVcamRefueling(CurrentStageType);
    CurrentStage->Refueling();
    co_await _screenFade->FadeIn();
    co_await Delay(RefuelingPauseSeconds);
    CurrentStage->Thanks(CurrentStageType);
    co_await Delay(ThanksSeconds);
    IsSuccess = true;
}

// Once the tanker has reached the goal it belongs to the closing scene: a retry then, or one whose fade was still
// running, must not pull it back to the start.
Task<> GasDeliveryGameController::RetrySequence() {
    if (isGoalReached()) {
        co_return;
    }
    co_await _screenFade->FadeOut();
    if (!isGoalReached()) {
        _driveController->ResetGear();
        _carController->ResetPositionAndRotation(CurrentStage->CarPosition(), CurrentStage->CarRotation());
    }
    co_await _screenFade->FadeIn();
}

} // namespace Pellbrook::GasDelivery
