/*
 * Runs the home level as a state machine that OnUpdate ticks. The button callbacks only raise
 * flags in _clicks, and updateHome turns one of them into a change of state. Upgrade, Signboard
 * and Setting lead back to Home, while Complete raises the flag that IsLevelCompleted reports.
 * enterHome uses the decoration system and the day number, so Setup and SetDayData must come
 * before OnStart.
 */
#include "day/home/home_controller.h"

#include "day/day_camera.h"
#include "day/decorations/decoration_system.h"
#include "day/home/home_signboard_controller.h"
#include "day/home/ui_day.h"
#include "day/upgrade/ui_upgrade.h"

namespace Pellbrook::Day {

void HomeController::Setup(Ref<DecorationSystem> decoSystem) {
    _decorationSystem = decoSystem;
    _uiUpgrade->Setup(decoSystem, _camera);
}

void HomeController::SetDayData(DayDataPtr dayData, int day) {
    _dayData = std::move(dayData);
    _day = day;
}

Ref<Camera> HomeController::GetMainCamera() const {
    return _camera->GetCamera();
}

void HomeController::OnStart() {
    // Without this reset a restarted level would still report itself completed.
    _isCompleted = false;
    _stateMachine.ChangeState(State::Home);
}

void HomeController::OnCreate() {
    _ui->Setup([this] { _clicks.IsStart = true; }, [this] { _clicks.IsUpgrade = true; },
               [this] { _clicks.IsSignboard = true; }, [this] { _clicks.IsSetting = true; });
    _ui->Hide();
    _uiUpgrade->Hide();
    registerStates();
}

void HomeController::OnUpdate() {
    _stateMachine.Update(Time::Delta());
}

void HomeController::registerStates() {
    _stateMachine.RegisterAction(State::Home, [this] { return enterHome(); }, [this](float) { updateHome(); });
    // Upgrade has no enter action, because the transition from Home opens its screen.
    _stateMachine.RegisterAction(
        State::Upgrade, {}, [this](float) { updateUpgrade(); }, [this] { return exitUpgrade(); });
    _stateMachine.RegisterAction(
        State::Signboard, [this] { return enterSignboard(); }, [this](float) { updateSignboard(); },
        [this] { return exitSignboard(); });
    _stateMachine.RegisterAction(State::Setting, [this] { return enterSetting(); });
    _stateMachine.RegisterAction(State::Complete, [this] { enterComplete(); });
    _stateMachine.RegisterTransitionAction(State::Home, State::Upgrade, [this] { return transitHomeToUpgrade(); });
}

Task<> HomeController::enterHome() {
    _decorationSystem->Refresh();
    co_await _ui->ShowAsync(_day);
    // Drops taps that came in before the screen was fully shown, and the flag that led away from
    // Home last time.
    _clicks = {};
    _takesInput = true;
}

void HomeController::updateHome() {
    // If several flags are up in one frame, the first in this order wins: with IsUpgrade and
    // IsSetting both set, Upgrade opens and the other tap is cleared by the next enterHome.
    if (_clicks.IsStart) {
        leaveHomeFor(State::Complete);
    } else if (_clicks.IsUpgrade) {
        leaveHomeFor(State::Upgrade);
    } else if (_clicks.IsSetting) {
        leaveHomeFor(State::Setting);
    } else if (_clicks.IsSignboard) {
        leaveHomeFor(State::Signboard);
    }
}

void HomeController::leaveHomeFor(State next) {
    _takesInput = false;
    _stateMachine.ChangeState(next);
}

Task<> HomeController::transitHomeToUpgrade() {
    const Task<> cameraMove = _camera->TransitToUpgradeAsync();
    co_await _ui->HideAsync();
    // Both the screen's exit and the camera move must have ended before the upgrade screen comes
    // up.
    co_await cameraMove;
    co_await _uiUpgrade->ShowAsync(false, 1);
}

void HomeController::updateUpgrade() {
    if (_uiUpgrade->CanClose) {
        _stateMachine.ChangeState(State::Home);
    }
}

Task<> HomeController::exitUpgrade() {
    const Task<> cameraMove = _camera->TransitToHomeAsync();
    co_await _uiUpgrade->HideAsync();
    co_await cameraMove;
}

Task<> HomeController::enterSignboard() {
    _homeSignboard->Object()->SetActive(true);
    _homeSignboard->StartSignboard();
    return _ui->HideAsync();
}

void HomeController::updateSignboard() {
    if (_homeSignboard->IsCompleted()) {
        _stateMachine.ChangeState(State::Home);
    }
}

Task<> HomeController::exitSignboard() {
    _homeSignboard->Object()->SetActive(false);
    co_await _camera->TransitToHomeAsyncForSignboard();
    // enterHome calls ShowAsync again after this, but finds the screen showing and does not repeat
    // the animation.
    co_await _ui->ShowAsync(_day);
}

Task<> HomeController::enterSetting() {
    // The home screen is not hidden here, so the return to Home plays no animation either.
    co_await _ui->ShowSetting();
    _stateMachine.ChangeState(State::Home);
}

void HomeController::enterComplete() {
    _ui->Hide();
    _isCompleted = true;
}

} // namespace Pellbrook::Day
