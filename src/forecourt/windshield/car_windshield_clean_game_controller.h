#pragma once

#include "core/level/level_controller_base.h"
#include "forecourt/windshield/car_windshield_clean_data.h"

namespace Pellbrook {
class UITutorialControllerV2;
}

namespace Pellbrook::CarWindshieldClean {

class PhaseController;
class StencilGenerator;

struct CarWindshieldCleanGameFields {
    Ref<UITutorialControllerV2> _tutorialController;
    Ref<Camera> _camera;
    /// Played in this order. Between two of them the day flow counts a stage.
    std::vector<Ref<PhaseController>> _phaseList;
    Ref<StencilGenerator> _stencilGenerator;
    /// One car with its customer for each `CarType`, all switched off in the template.
    std::vector<ObjectRef> _carVariants;
};

/// The player washes a customer's windshield clean, one stretch of glass after another.
class CarWindshieldCleanGameController : public Authored<CarWindshieldCleanGameFields, LevelControllerBase> {
public:
    static constexpr float HintLockSeconds = 1;

    bool IsLevelCompleted() const override { return _isComplete; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _camera; }
    void OnAwake() override;
    void OnStart() override { Run().Forget(); }

private:
    Task<> Run();

    bool _isComplete = false;
};

} // namespace Pellbrook::CarWindshieldClean
