/*
 * Shows only the parts that the level record lists and runs their cleaners one after another.
 * OnAwake builds the queue and picks the first camera, so it has to come before OnStart, which
 * sets Run going over that queue. Without a record the queue stays empty and Run goes straight to
 * the win.
 */
#include "forecourt/deepclean/deep_clean_game_controller.h"

#include "day/screens/ui_tutorial_controller_v2.h"
#include "engine/render/camera.h"

namespace Pellbrook::DeepClean {
namespace {

constexpr float HintLockSeconds = 1;

} // namespace

void DeepCleanGameController::OnAwake() {
    _gameList.clear();
    _steeringWheelGame->Object()->SetActive(false);
    _seatGame->Object()->SetActive(false);
    if (const auto data = LevelDataAs<DeepCleanData>()) {
        for (const DeepCleanData::Type type : data->Types) {
            if (type == DeepCleanData::Type::SteeringWheel) {
                _gameList.push_back(_steeringWheelGame);
            } else if (type == DeepCleanData::Type::Seat) {
                _gameList.push_back(_seatGame);
            }
        }
    }
    if (!_gameList.empty()) {
        const Ref<DeepCleanGame> first = _gameList.front();
        first->Object()->SetActive(true);
        first->MainCamera()->SetEnabled(true);
        _mainCamera = first->MainCamera();
    }
}

void DeepCleanGameController::OnStart() {
    Run(Lifetime()).Forget();
}

Task<> DeepCleanGameController::Run(CancellationToken ct) {
    _tutorialController->SetLockTime(HintLockSeconds);
    _tutorialController->Show();
    for (std::size_t i = 0; i < _gameList.size(); ++i) {
        const Ref<DeepCleanGame> game = _gameList[i];
        game->Object()->SetActive(true);
        co_await game->CleanerController()->Run(ct);
        if (i + 1 < _gameList.size()) {
            const Ref<DeepCleanGame> next = _gameList[i + 1];
            // The next part must be visible while the camera flies to it, and the finished one is
            // hidden only after the flight, so neither vanishes from view on the way.
            next->Object()->SetActive(true);
            co_await RequestProceedLevelInternallyWithCameraTransitionAsync(next->MainCamera(), StageFlightSeconds,
                                                                            StageLightAngle, /*isWithAds=*/true,
                                                                            /*isDisableSkyAndFog=*/false);
            // GetMainCamera keeps giving the old part's camera until the transition has ended.
            _mainCamera = next->MainCamera();
            game->Object()->SetActive(false);
        }
    }
    _win = true;
}

} // namespace Pellbrook::DeepClean
