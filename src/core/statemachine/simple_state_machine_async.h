#pragma once

#include "core/statemachine/state_async.h"

namespace Pellbrook {

/// The machine on which the game's flows run. A change awaits the old state's exit, the pair's transition and the new
/// state's enter, and only then makes the new state current. A failure in a change is logged and stops the machine.
template <class TState>
class SimpleStateMachineAsync : public Owner {
public:
    /// Every action is handed `ct`; once it is cancelled the machine does nothing more.
    explicit SimpleStateMachineAsync(CancellationToken ct) : _cancellationToken(std::move(ct)) {}
    ~SimpleStateMachineAsync() override { EndLifetime(); }

    /// The last state whose change has completed: during a change, the state being left.
    TState State() const { return _state; }

    /// `state` may be null: a state without actions.
    void RegisterState(TState tstate, std::shared_ptr<IStateAsync> state) {
        if (!_states.emplace(tstate, std::move(state)).second) {
            Raise("State is already exists. state={}", EnumName(tstate));
        }
    }

    void RegisterAction(TState tstate, EnterAction onEnter = {}, UpdateAction onUpdate = {}, ExitAction onExit = {}) {
        RegisterState(tstate,
                      std::make_shared<ActionState>(std::move(onEnter), std::move(onUpdate), std::move(onExit)));
    }

    void RegisterTransition(TState fromState, TState toState, std::shared_ptr<ITransition> transition) {
        if (!_transitions.emplace(std::pair(fromState, toState), std::move(transition)).second) {
            Raise("Transition is already exists. fromState={}, toState={}", EnumName(fromState), EnumName(toState));
        }
    }

    void RegisterTransitionAction(TState fromState, TState toState, TransitAction onTransit) {
        RegisterTransition(fromState, toState, std::make_shared<ActionTransit>(std::move(onTransit)));
    }

    /// Reserves the change for the next tick at which none runs, or starts it now. Where immediate changes nest, the
    /// one that completes last decides the state.
    void ChangeState(TState tstate, bool immediately = false) {
        if (_cancellationToken.IsCancelled()) {
            Raise("Already cancelled");
        }
        if (_reservedState) {
            Raise("Can not Change State. Duplicate request. state={}", EnumName(tstate));
        }
        if (immediately) {
            changeStateAsync(tstate).Forget();
        } else {
            _reservedState = tstate;
        }
    }

    /// The owner calls this once a frame.
    void Update(float dt) {
        if (_cancellationToken.IsCancelled()) {
            return;
        }
        const Ref<Owner> self = this;
        if (_reservedState && !_isChanging) {
            changeStateAsync(*std::exchange(_reservedState, std::nullopt)).Forget();
        }
        // The change may have ended the flow that holds this machine.
        if (const auto current = self ? _currentState : nullptr) {
            current->Update(dt);
        }
    }

private:
    Task<> changeStateAsync(TState tstate) {
        _isChanging = true;
        if (const auto prevState = std::exchange(_currentState, nullptr)) {
            co_await prevState->ExitAsync(_cancellationToken);
            if (const auto found = _transitions.find({_state, tstate}); found != _transitions.end()) {
                co_await found->second->Transit(_cancellationToken);
            }
        }
        if (!_states.contains(tstate)) {
            Raise("State not found. state={}", EnumName(tstate));
        }
        const std::shared_ptr<IStateAsync> newState = _states.at(tstate);
        if (newState) {
            co_await newState->EnterAsync(_cancellationToken);
        }
        _state = tstate;
        _isChanging = false;
        _currentState = newState;
    }

    std::map<TState, std::shared_ptr<IStateAsync>> _states;
    std::map<std::pair<TState, TState>, std::shared_ptr<ITransition>> _transitions;
    std::shared_ptr<IStateAsync> _currentState;
    std::optional<TState> _reservedState;
    TState _state{};
    bool _isChanging = false;
    CancellationToken _cancellationToken;
};

} // namespace Pellbrook
