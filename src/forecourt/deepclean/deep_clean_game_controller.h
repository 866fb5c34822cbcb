#pragma once

#include "core/level/level_controller_base.h"
#include "forecourt/deepclean/deep_clean_data.h"
#include "forecourt/deepclean/deep_clean_game.h"

namespace Pellbrook {
class UITutorialControllerV2;
}

namespace Pellbrook::DeepClean {

struct DeepCleanGameControllerFields {
    Ref<UITutorialControllerV2> _tutorialController;
    Ref<DeepCleanGame> _steeringWheelGame;
    Ref<DeepCleanGame> _seatGame;
    /// The camera of the part being cleaned.
    Ref<Camera> _mainCamera;
};

/// The inside of a customer's car, cleaned part by part. Each part but the last is a level of the day of its own,
/// which the camera leaves for the next one.
class DeepCleanGameController : public Authored<DeepCleanGameControllerFields, LevelControllerBase> {
public:
    static constexpr float StageFlightSeconds = 1;
    static constexpr float StageLightAngle = 270;

    bool IsLevelCompleted() const override { return _win; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _mainCamera; }
    void OnAwake() override;
    void OnStart() override;

    const std::vector<Ref<DeepCleanGame>>& Games() const { return _gameList; }

private:
    Task<> Run(CancellationToken ct);

    bool _win = false;
    std::vector<Ref<DeepCleanGame>> _gameList;
};

} // namespace Pellbrook::DeepClean
