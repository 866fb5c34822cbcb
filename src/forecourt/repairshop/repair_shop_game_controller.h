#pragma once

#include "core/level/level_controller_base.h"
#include "forecourt/repairshop/battery_game.h"
#include "forecourt/repairshop/hood_game.h"
#include "forecourt/repairshop/repair_shop_data.h"

namespace Pellbrook::RepairShop {

struct RepairShopGameFields {
    Ref<Camera> _mainCamera;
    Ref<HoodGame> _hoodGame;
    Ref<BatteryGame> _batteryGame;
};

/// A car in the repair shop, mended in the repairs that its record lists. Each repair but the last is a level of the
/// day of its own, which the camera leaves for the next one.
class RepairShopGameController : public Authored<RepairShopGameFields, LevelControllerBase> {
public:
    static constexpr float StageFlightSeconds = 1;

    bool IsLevelCompleted() const override { return _win; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override { return _mainCamera; }
    void OnAwake() override;
    void OnStart() override;

    const std::vector<Ref<RepairGameBase>>& Games() const { return _gamesList; }

private:
    Task<> RunAsync(CancellationToken ct);

    std::vector<Ref<RepairGameBase>> _gamesList;
    bool _win = false;
};

} // namespace Pellbrook::RepairShop
