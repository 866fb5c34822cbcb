/*
 * Turns the level record's list of repairs into a queue of games and plays them one after another,
 * with a camera flight from each to the next. OnAwake has to fill the queue before OnStart
 * launches the run, since an empty queue goes straight to the win.
 */
#include "forecourt/repairshop/repair_shop_game_controller.h"

#include "engine/scene/scene_object.h"

namespace Pellbrook::RepairShop {
namespace {

constexpr float StageLightAngle = 0;

} // namespace

void RepairShopGameController::OnAwake() {
    _gamesList.clear();
    if (const auto data = LevelDataAs<RepairShopData>()) {
        for (const RepairShopData::Type type : data->Types) {
            if (type == RepairShopData::Type::Hood) {
                _gamesList.push_back(_hoodGame);
            } else if (type == RepairShopData::Type::Battery) {
                _gamesList.push_back(_batteryGame);
            }
        }
    }
    if (!_gamesList.empty()) {
        _gamesList.front()->Object()->SetActive(true);
    }
}

void RepairShopGameController::OnStart() {
    RunAsync(Lifetime()).Forget();
}

Task<> RepairShopGameController::RunAsync(CancellationToken ct) {
    for (std::size_t i = 0; i < _gamesList.size(); ++i) {
        const Ref<RepairGameBase> game = _gamesList[i];
        game->Object()->SetActive(true);
        co_await game->RunAsync(ct);
        // With two repairs, the flight follows i = 0, and the first game stays visible until the
        // camera has left it; after i = 1 there is no next camera, so the last game stays active.
        if (i + 1 < _gamesList.size()) {
            co_await RequestProceedLevelInternallyWithCameraTransitionAsync(
                _gamesList[i + 1]->GetMainCamera(), StageFlightSeconds, StageLightAngle, /*isWithAds=*/false,
                /*isDisableSkyAndFog=*/false);
            game->Object()->SetActive(false);
        }
    }
    _win = true;
}

} // namespace Pellbrook::RepairShop
