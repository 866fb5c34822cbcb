/*
 * Runs one state at a time, with changes made only at the start of a tick. `ChangeState` just
 * notes the target; the next `Update` leaves the old state, enters the new one and updates it in
 * that same tick. States must be registered before the tick that enters them. Destroying the
 * machine does not call `Exit` on the current state.
 */
#pragma once

#include "core/game.h"

namespace Pellbrook {

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Update(float dt) = 0;
    virtual void Exit() = 0;
};

/// The synchronous twin of `SimpleStateMachineAsync`: no transitions, no cancellation, and every change is reserved.
template <class TState>
class SimpleStateMachine {
public:
    using EnterAction = std::function<void()>;
    using UpdateAction = std::function<void(float dt)>;
    using ExitAction = std::function<void()>;

    void RegisterState(TState tstate, std::shared_ptr<IState> state) {
        // `emplace` keeps the first state when the key is taken, so a repeated registration raises
        // and changes nothing.
        if (!_states.emplace(tstate, std::move(state)).second) {
            Raise("State is already exists. state={}", EnumName(tstate));
        }
    }

    void RegisterAction(TState tstate, EnterAction onEnter = {}, UpdateAction onUpdate = {}, ExitAction onExit = {}) {
        RegisterState(tstate,
                      std::make_shared<ActionState>(std::move(onEnter), std::move(onUpdate), std::move(onExit)));
    }

    /// Takes effect at the next tick; a later request replaces an earlier one.
    void ChangeState(TState tstate) { _reservedState = tstate; }

    void Update(float dt) {
        // The request is cleared before the change runs. A `ChangeState` called from `Exit` or
        // `Enter` is therefore kept for the next tick instead of being wiped or nesting.
        if (const std::optional<TState> target = std::exchange(_reservedState, std::nullopt)) {
            change(*target);
        }
        if (_currentState) {
            _currentState->Update(dt);
        }
    }

private:
    class ActionState : public IState {
    public:
        ActionState(EnterAction onEnter, UpdateAction onUpdate, ExitAction onExit)
            : _onEnter(std::move(onEnter)), _onUpdate(std::move(onUpdate)), _onExit(std::move(onExit)) {}

        void Enter() override { callIfSet(_onEnter); }
        void Update(float dt) override { callIfSet(_onUpdate, dt); }
        void Exit() override { callIfSet(_onExit); }

    private:
        // Each of the three actions may be left empty, in which case the call does nothing.
        static void callIfSet(const auto& action, auto... arguments) {
            if (action) {
                action(arguments...);
            }
        }

        EnterAction _onEnter;
        UpdateAction _onUpdate;
        ExitAction _onExit;
    };

    // Changing to the state that is already current is not skipped: it runs `Exit` and then
    // `Enter` again.
    void change(TState target) {
        if (_currentState) {
            _currentState->Exit();
        }
        // Cleared before the lookup, so an unknown target leaves the machine without a state
        // rather than in one that has already exited. Later ticks then do nothing until another
        // change is requested.
        _currentState = nullptr;
        if (!_states.contains(target)) {
            Raise("State not found. state={}", EnumName(target));
        }
        _currentState = _states.at(target);
        // A state may be registered as null; the machine then rests in it without calling
        // anything.
        if (_currentState) {
            _currentState->Enter();
        }
    }

    std::map<TState, std::shared_ptr<IState>> _states;
    std::shared_ptr<IState> _currentState;
    std::optional<TState> _reservedState;
};

} // namespace Pellbrook
