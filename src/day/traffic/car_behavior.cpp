/*
 * Moves a car along its path at a speed that the current state eases towards a target. OnUpdate
 * runs the state first, so the speed it sets already counts for the same frame's move. The
 * detector's flags and the stop timer bring about the changes of state.
 */
#include "day/traffic/car_behavior.h"

#include "day/traffic/car_detector.h"
#include "engine/camera/smooth_path.h"
#include "engine/runtime/time.h"

namespace Pellbrook::Day {
namespace {

// The share of the gap to the wanted speed that is closed in a second.
constexpr float GentleRate = 3;
constexpr float HardBrakingRate = 10;

} // namespace

void CarBehavior::SetNormalizedPosition(float pos) {
    _normalizedPos = pos;
    _path->Place(Object(), pos);
}

void CarBehavior::OnCreate() {
    _distance = _path->Length();
    SetNormalizedPosition(_startPosition);
    _stateMachine.emplace(Lifetime());
    _stateMachine->RegisterAction(State::Run, {}, [this](float dt) { updateRun(dt); });
    _stateMachine->RegisterAction(State::Stop, [this] { _elapsedSec = 0; }, [this](float dt) { updateStop(dt); });
    _stateMachine->RegisterAction(State::SuddenStop, {}, [this](float dt) { updateSuddenStop(dt); });
    _stateMachine->ChangeState(State::Run);
}

void CarBehavior::OnUpdate() {
    _stateMachine->Update(Time::Delta());
    // Dividing by the path's length turns metres into a share of it: at speed 6 on a path of 60,
    // the car gains 0.1 a second. Past the end it starts again at exactly 0.
    const float next = _normalizedPos + _currentSpeed / _distance * Time::Delta();
    SetNormalizedPosition(next > 1 ? 0 : next);
}

void CarBehavior::updateRun(float dt) {
    _currentSpeed = Lerp(_currentSpeed, _defaultSpeed, GentleRate * dt);
    if (_carDetector->IsStopAreaDetecting()) {
        // The flag stays set until it is reset, so without this the car would stop again as soon
        // as it is back in Run.
        _carDetector->ResetStopAreaDetecting();
        _stateMachine->ChangeState(State::Stop);
    } else if (_carDetector->IsCarDetecting()) {
        _stateMachine->ChangeState(State::SuddenStop);
    }
}

void CarBehavior::updateStop(float dt) {
    _currentSpeed = Lerp(_currentSpeed, 0.0f, GentleRate * dt);
    // The time counts from entering the state, so it includes the braking.
    _elapsedSec += dt;
    if (_elapsedSec >= _stopSec) {
        _stateMachine->ChangeState(State::Run);
    }
}

void CarBehavior::updateSuddenStop(float dt) {
    _currentSpeed = Lerp(_currentSpeed, 0.0f, HardBrakingRate * dt);
    if (!_carDetector->IsCarDetecting()) {
        _stateMachine->ChangeState(State::Run);
    }
}

} // namespace Pellbrook::Day
