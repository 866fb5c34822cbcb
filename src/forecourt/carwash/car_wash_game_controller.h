#pragma once

#include "core/level/level_controller_base.h"
#include "forecourt/carwash/car_wash_data.h"

namespace Pellbrook {
class UITutorialControllerV2;
}

namespace Pellbrook::CarWash {

class CarWashBrushController;
class CarWashCameraController;
class CarWashCarController;

struct CarWashGameFields {
    Ref<Camera> _mainCamera;
    Ref<CarWashCarController> _smallCarController;
    Ref<CarWashCarController> _vanCarController;
    Ref<CarWashCarController> _muscleCarController;
    Ref<CarWashBrushController> _brushController;
    Ref<CarWashCameraController> _cameraController;
    Ref<UITutorialControllerV2> _tutorialController;
};

/// The customer's car rolls through the wash tunnel while the player keeps the top brush on it. It ends when the car
/// is out, however clean, and cannot fail.
class CarWashGameController : public Authored<CarWashGameFields, LevelControllerBase> {
public:
    /// The customer as they drive on: in the car that the record washes, clean.
    static Day::DayCustomer Washed(const CarWashData* data, Day::DayCustomer customer);

    static constexpr float HintLockSeconds = 2.5f;
    static constexpr float ClosingSeconds = 0.5f;

    Ref<CarWashCarController> Car() const { return _carController; }

    bool IsLevelCompleted() const override { return _win; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _mainCamera; }
    void OnAwake() override;
    void OnStart() override { Run(Lifetime()).Forget(); }

private:
    Task<> Run(CancellationToken ct);

    bool _win = false;
    Ref<CarWashCarController> _carController;
};

} // namespace Pellbrook::CarWash
