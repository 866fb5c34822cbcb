/*
 * Plays the inner games in turn, driven by the progress number: a rise starts the game at that
 * place, and a successful end raises it again. A failed end only sets the failure flag, so
 * progress stays where it is.
 */
#include "forecourt/changetire/change_tire_game_controller.h"

namespace Pellbrook::ChangeTire {

void ChangeTireGameController::Initialize() {
    Progress.Where([](int progress) { return progress > 0; }).Subscribe(this, [this](int progress) {
        OnInnerGameStart(progress);
    });
    const std::shared_ptr<const ChangeTireData> data = LevelDataAs<ChangeTireData>();
    _changeTireCar->SetCar(data ? data->Kind() : CarKind::Medium);
}

void ChangeTireGameController::GameStart() {
    Progress.Add(1);
}

void ChangeTireGameController::OnInnerGameStart(int progress) {
    if (std::ssize(_innerGames) < progress) {
        return;
    }
    // Progress counts from 1 and the list from 0: progress 1 plays element 0.
    CurrentGame = _innerGames[static_cast<std::size_t>(progress - 1)];
    _gameEnd = CurrentGame->OnGameEnd.Subscribe(this, [this](bool isSuccess) { OnInnerGameEnd(isSuccess); });
    CurrentGame->Run();
}

void ChangeTireGameController::OnInnerGameEnd(bool isSuccess) {
    if (!isSuccess) {
        IsFailed = true;
        return;
    }
    _gameEnd.Dispose();
    Progress.Add(1);
}

} // namespace Pellbrook::ChangeTire
