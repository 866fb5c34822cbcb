#pragma once

#include "core/level/day_data.h"
#include "core/level/level_controller_base.h"
#include "core/statemachine/simple_state_machine_async.h"

namespace Pellbrook {
class UIUpgrade;
}

namespace Pellbrook::Day {

class DayCamera;
class DecorationSystem;
class HomeSignboardController;
class UIDay;

struct HomeControllerFields {
    Ref<DayCamera> _camera;
    Ref<UIDay> _ui;
    Ref<UIUpgrade> _uiUpgrade;
    Ref<HomeSignboardController> _homeSignboard;
};

/// The station seen from above, where the player upgrades, paints and changes settings. As a level it is completed
/// when the player starts the day.
class HomeController : public Authored<HomeControllerFields, LevelControllerBase> {
public:
    enum class State { Home, Upgrade, Signboard, Setting, Complete };

    /// Once, before the first day.
    void Setup(Ref<DecorationSystem> decoSystem);
    void SetDayData(DayDataPtr dayData, int day);

    bool IsLevelCompleted() const override { return _isCompleted; }
    bool IsLevelFailed() const override { return false; }
    Ref<Camera> GetMainCamera() const override;
    void OnStart() override;

    /// A tap on one of the home screen's buttons would count now.
    bool TakesInput() const { return _takesInput; }

private:
    struct Clicks {
        bool IsStart = false;
        bool IsUpgrade = false;
        bool IsSignboard = false;
        bool IsSetting = false;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void registerStates();
    Task<> enterHome();
    void updateHome();
    void leaveHomeFor(State next);
    Task<> transitHomeToUpgrade();
    void updateUpgrade();
    Task<> exitUpgrade();
    Task<> enterSignboard();
    void updateSignboard();
    Task<> exitSignboard();
    Task<> enterSetting();
    void enterComplete();

    SimpleStateMachineAsync<State> _stateMachine{Lifetime()};
    Ref<DecorationSystem> _decorationSystem;
    DayDataPtr _dayData;
    int _day = 0;
    Clicks _clicks;
    bool _takesInput = false;
    bool _isCompleted = false;
};

} // namespace Pellbrook::Day
