#pragma once

#include "core/statemachine/simple_state_machine_async.h"

namespace Engine {
class Animator;
}

namespace Pellbrook::Deco {

enum class AnimalPattern {
    Idle,
    Move,
    SideWalk, ///< Walks without turning.
};

struct DecoAnimalFields {
    ObjectRef _body;
    Ref<Animator> _animator; ///< Has the integer "Pattern" and the triggers "Run" and "Stay".
    AnimalPattern _pattern = AnimalPattern::Idle;
    std::vector<ObjectRef> _wayPoints;
};

/// An animal that stands about, or strolls from waypoint to waypoint. It is hidden until it is started.
class DecoAnimal : public Authored<DecoAnimalFields> {
public:
    using Pattern = AnimalPattern;
    enum class State { Idle, Rotate, Move };

    /// Does nothing when it is showing already.
    void StartIfNeed();

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// The waypoint that the animal heads for, none when the list has no waypoint set.
    std::optional<Vec3> currentWayPoint();
    Task<> rotateAsync(CancellationToken ct);
    Task<> moveAsync(CancellationToken ct);

    std::optional<SimpleStateMachineAsync<State>> _stateMachine;
    std::size_t _wayPointIndex = 0;
};

} // namespace Pellbrook::Deco
