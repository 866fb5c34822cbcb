/*
 * Takes one DayFlow from start to finish, then shows the result, saves and raises the flag that
 * HomeController polls through IsCompleted. StartSignboard must be called for each run, and
 * OnUpdate then drives the state machine, which in turn updates the flow.
 */
#include "day/home/home_signboard_controller.h"

#include "core/localization/localization_manager.h"
#include "core/save/player_data.h"
#include "core/save/signboard_data.h"
#include "day/day_transition.h"
#include "day/earning_system.h"
#include "day/home/home_controller.h"
#include "day/screens/ui_manager.h"
#include "engine/render/camera.h"

namespace Pellbrook::Day {
namespace {

constexpr float PauseAfterResult = 0.25f;

} // namespace

void HomeSignboardController::StartSignboard() {
    _isCompleted = false;
    // The machine of an earlier run has ended in Complete, so each run gets a new one.
    _stateMachine.emplace(Lifetime());
    _stateMachine->RegisterAction(State::Signboard, [this] { enterSignboard(); }, [this](float) { updateSignboard(); });
    _stateMachine->RegisterAction(State::SignboardComplete, [this] { return enterSignboardComplete(); });
    _stateMachine->RegisterAction(State::Complete, [this] { return enterComplete(); });
    _stateMachine->ChangeState(State::Signboard);
}

void HomeSignboardController::OnCreate() {
    _camera->SetEnabled(false);
}

void HomeSignboardController::OnUpdate() {
    // Empty until the first StartSignboard.
    if (_stateMachine) {
        _stateMachine->Update(Time::Delta());
    }
}

// Nobody listens to this flow: a painting is not reported as a level, and leaves the home switched on.
void HomeSignboardController::enterSignboard() {
    _dayTransition->SetupDay();
    _dayFlow.emplace(_signboardDayData, std::make_shared<DayCustomize>(), _dayTransition, _homeController);
    _dayFlow->Start();
}

void HomeSignboardController::updateSignboard() {
    _dayFlow->Update();
    if (_dayFlow->IsCompleted()) {
        _stateMachine->ChangeState(State::SignboardComplete);
    }
}

Task<> HomeSignboardController::enterSignboardComplete() {
    UIManager::GetUIConfetti()->PlayBig();
    co_await UIManager::UICompleteCommonController()->ShowAsync(Localize("RESULT_WIN"),
                                                                EarningSystem::CalcCompleteRevenue());
    // Both saves come after the result screen and before Complete, so IsCompleted cannot turn true
    // ahead of them.
    PlayerData::Data().SaveOrPlayOn();
    Signboard::SignboardData::Data().SaveOrPlayOn();
    _stateMachine->ChangeState(State::Complete);
}

Task<> HomeSignboardController::enterComplete() {
    UIManager::GetUIConfetti()->Disable();
    co_await Delay(PauseAfterResult);
    // The flow is destroyed before the flag goes up, because HomeController reacts to the flag by
    // switching this object off.
    _dayFlow.reset();
    _isCompleted = true;
}

} // namespace Pellbrook::Day
