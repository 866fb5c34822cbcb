/*
 * Runs a list of small games one after another, driven by Progress. Waking picks the list and
 * subscribes to Progress, and starting raises it to 1, which runs the first game. Each win raises
 * it again; a loss sets the failed flag and leaves it where it is.
 */
#include "shop/store/cvs_game_controller.h"

#include "shop/store/customer_actor.h"
#include "shop/store/cvs_cam.h"
#include "shop/store/inner/inner_game.h"

namespace Pellbrook::ConvenienceStore {

Ref<Camera> CVSGameController::GetMainCamera() const {
    return _cvsCam->MainCamera();
}

void CVSGameController::Initialize() {
    for (const ObjectRef& object : _rectAry) {
        object->SetActive(true);
    }
    if (const auto data = LevelDataAs<ConvenienceStoreData>()) {
        _customer->ShowModel(data->CustomerSkin());
        _innerGames = _modeInnerGames.at(static_cast<std::size_t>(data->Mode()))._innerGames;
        switch (data->Mode()) {
        case InnerGamesMode::ScanBarcode:
        case InnerGamesMode::CardScan:
            _cvsCam->SetCounterCam({});
            break;
        case InnerGamesMode::Drink:
            _cvsCam->SetDrinkCustomerCam(false, {});
            break;
        }
    }
    // The starting value 0 means that no game has begun and must not reach the index below.
    Progress.Where([](int progress) { return progress > 0; }).Subscribe(this, [this](int progress) {
        OnInnerGameStart(progress);
    });
}

void CVSGameController::OnInnerGameStart(int progress) {
    // With three games, progress 3 runs index 2; progress 4 runs nothing, and IsLevelCompleted
    // turns true as 3 < 4.
    if (static_cast<int>(_innerGames.size()) >= progress) {
        SetNextGame(progress).Forget();
    }
}

Task<> CVSGameController::SetNextGame(int progress) {
    if (isStageBreak(progress)) {
        co_await RequestProceedLevelInternallyWithCameraTransitionAsync(GetMainCamera(), StageBreakSeconds,
                                                                        LevelData->LightAngleY, true, false);
    }
    _currentGame = _innerGames[static_cast<std::size_t>(progress - 1)];
    // Subscribed before Run, so that a game that ends at once is still heard.
    _gameEnd = _currentGame->OnGameEnd.Subscribe(this, [this](bool isSuccess) { OnInnerGameEnd(isSuccess); });
    _currentGame->Run(LevelData);
}

void CVSGameController::OnInnerGameEnd(bool isSuccess) {
    if (!isSuccess) {
        _isFailed = true;
        return;
    }
    // Dispose before raising Progress: the change may start the next game, which stores its own
    // subscription in _gameEnd.
    _gameEnd.Dispose();
    Progress.Add(1);
}

bool CVSGameController::isStageBreak(int progress) const {
    const auto data = LevelDataAs<ConvenienceStoreData>();
    return data && data->Mode() == InnerGamesMode::ScanBarcode && progress == static_cast<int>(ProgressState::Pay);
}

} // namespace Pellbrook::ConvenienceStore
