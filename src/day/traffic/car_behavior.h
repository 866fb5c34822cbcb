#pragma once

#include "core/statemachine/simple_state_machine_async.h"

namespace Engine {
class SmoothPath;
}

namespace Pellbrook::Day {

class CarDetector;

struct CarBehaviorFields {
    float _startPosition = 0; ///< In 0..1 of the path's length.
    Ref<SmoothPath> _path;
    Ref<CarDetector> _carDetector;
    float _defaultSpeed = 6; ///< Metres a second.
    float _stopSec = 5;
};

/// Drives along its path again and again, waits at stop areas, and brakes hard behind another car.
class CarBehavior : public Authored<CarBehaviorFields> {
public:
    enum class State { Run, Stop, SuddenStop };

    float StartPosition() const { return _startPosition; }

    /// Puts the car at that share of its path at once, also while it is hidden.
    void SetNormalizedPosition(float pos);

    void Show() { Object()->SetActive(true); }
    void Hide() { Object()->SetActive(false); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    void updateRun(float dt);
    void updateStop(float dt);
    void updateSuddenStop(float dt);

    std::optional<SimpleStateMachineAsync<State>> _stateMachine;
    float _currentSpeed = 0;
    float _normalizedPos = 0;
    float _distance = 0;
    float _elapsedSec = 0;
};

} // namespace Pellbrook::Day
