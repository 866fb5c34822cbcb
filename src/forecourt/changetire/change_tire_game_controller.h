#pragma once

#include "core/level/level_controller_base.h"
#include "forecourt/changetire/change_tire_cam.h"
#include "forecourt/changetire/change_tire_car.h"
#include "forecourt/changetire/change_tire_data.h"
#include "forecourt/changetire/inner/inner_game.h"

namespace Pellbrook::ChangeTire {

struct ChangeTireGameFields {
    Ref<ChangeTireCam> _tireCam;
    /// In play order.
    std::vector<Ref<Inner::InnerGame>> _innerGames;
    Ref<ChangeTireCar> _changeTireCar;
};

/// A wheel of the customer's car is changed, in the steps that the template lists. It ends when the last has ended.
class ChangeTireGameController : public Authored<ChangeTireGameFields, LevelControllerBase> {
public:
    /// The number, from 1, of the step being played; one more than their count when all are done.
    ReactiveProperty<int> Progress{0};
    bool IsFailed = false;
    Ref<Inner::InnerGame> CurrentGame;

    bool IsLevelCompleted() const override { return std::ssize(_innerGames) < Progress.Value(); }
    bool IsLevelFailed() const override { return IsFailed; }
    Ref<Camera> GetMainCamera() const override { return _tireCam->MainCamera(); }
    void OnAwake() override { Initialize(); }
    void OnStart() override { GameStart(); }

private:
    void Initialize();
    void GameStart();
    void OnInnerGameStart(int progress);
    void OnInnerGameEnd(bool isSuccess);

    Subscription _gameEnd;
};

} // namespace Pellbrook::ChangeTire
