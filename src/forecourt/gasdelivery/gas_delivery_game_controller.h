#pragma once

#include "core/level/level_controller_base.h"
#include "forecourt/gasdelivery/drive_controller.h"
#include "forecourt/gasdelivery/gas_delivery_data.h"
#include "forecourt/gasdelivery/stage_type.h"

namespace Engine {
class Button;
}

namespace Pellbrook::GasDelivery {

class CarController;
class GasDeliveryCam;
class ScreenFade;
class StageProps;

struct GasDeliveryGameFields {
    Ref<GasDeliveryCam> _cam;
    Ref<DriveController> _driveController;
    Ref<CarController> _carController;
    std::array<Ref<StageProps>, StageCount> _stageProps; ///< By `StageType`; all inactive at first.
    Ref<ScreenFade> _screenFade;
    Ref<Button> _retry;
};

/// The player drives a fuel tanker through a course to the delivery point, where the staff take over the hose. The
/// level cannot fail; a retry puts the tanker back at the start.
class GasDeliveryGameController : public Authored<GasDeliveryGameFields, LevelControllerBase> {
public:
    static constexpr float RetryThrottleSeconds = 1;
    static constexpr float ParkedPauseSeconds = 0.5f;
    static constexpr float RefuelingPauseSeconds = 1;
    static constexpr float ThanksSeconds = 2;

    /// 1 once the goal is reached.
    ReactiveProperty<int> Progress{0};
    bool IsSuccess = false;
    StageType CurrentStageType = StageType::Stage1;
    Ref<StageProps> CurrentStage;

    bool IsLevelCompleted() const override { return IsSuccess; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override;
    void OnAwake() override { Initialize(); }
    void OnStart() override { GameStart(); }

private:
    void Initialize();
    void GameStart();
    void OnDriving(const DriveController::AccelInfo& input) const;
    void OnGoal(bool value);

    Task<> SuccessSequence();
    Task<> RetrySequence();

    bool isGoalReached() const { return Progress.Value() > 0; }
};

} // namespace Pellbrook::GasDelivery
