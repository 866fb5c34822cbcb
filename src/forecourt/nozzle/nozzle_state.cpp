/*
 * Announces a state in two delayed steps. A value set on NextState is emitted through
 * OnChangeNextState and copied to CurrentState, whose own delayed subscription then emits
 * OnChangeCurrentState. None is dropped at both steps.
 */
#include "forecourt/nozzle/nozzle_state.h"

namespace Pellbrook::Nozzle {

NozzleState::NozzleState(Ref<Owner> owner) {
    Disposables.push_back(CurrentState.DelayFrame().Subscribe(owner, [this](State state) {
        if (state != State::None) {
            OnChangeCurrentState.Emit(state);
        }
    }));
    Disposables.push_back(NextState.DelayFrame().Subscribe(owner, [this](State state) { CheckNextState(state); }));
}

void NozzleState::Dispose() {
    for (Subscription& subscription : Disposables) {
        subscription.Dispose();
    }
    Disposables.clear();
}

void NozzleState::CheckNextState(State state) {
    if (state != State::None) {
        // Emitted before CurrentState is set, so a listener can still read the old state there.
        OnChangeNextState.Emit(state);
        CurrentState.Set(state);
    }
}

} // namespace Pellbrook::Nozzle
