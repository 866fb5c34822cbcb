#pragma once

#include "core/game.h"

namespace Pellbrook::Nozzle {

/// The nozzle level's state. One that is asked for is announced a frame later, and as the current one after another.
class NozzleState {
public:
    enum class State { None, Start, Play, Success };

    explicit NozzleState(Ref<Owner> owner);

    void SetState(State state) { NextState.Set(state); }
    /// No state is announced any more.
    void Dispose();

    Subject<State> OnChangeNextState;
    Subject<State> OnChangeCurrentState;
    ReactiveProperty<State> CurrentState;
    ReactiveProperty<State> NextState;

private:
    void CheckNextState(State state);

    std::vector<Subscription> Disposables;
};

} // namespace Pellbrook::Nozzle
