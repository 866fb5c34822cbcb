#pragma once

#include "day/day_flow.h"

namespace Pellbrook::Day {

class HomeController;

struct HomeSignboardControllerFields {
    Ref<HomeController> _homeController;
    Ref<DayTransition> _dayTransition;
    /// Must enter its level by a flight: a fade or a cut would switch the home off, and this with it.
    DayDataPtr _signboardDayData;
    Ref<Camera> _camera;
};

/// Runs the painting of the signboard as a small day of its own, which pays a day's result.
class HomeSignboardController : public Authored<HomeSignboardControllerFields> {
public:
    enum class State { Signboard, SignboardComplete, Complete };

    void StartSignboard();
    bool IsCompleted() const { return _isCompleted; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void enterSignboard();
    void updateSignboard();
    Task<> enterSignboardComplete();
    Task<> enterComplete();

    std::optional<SimpleStateMachineAsync<State>> _stateMachine;
    std::optional<DayFlow> _dayFlow;
    bool _isCompleted = false;
};

} // namespace Pellbrook::Day
