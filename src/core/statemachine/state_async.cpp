/*
 * Runs the optional actions behind an asynchronous state, treating an unset one as a step with
 * nothing to do.
 */
#include "core/statemachine/state_async.h"

namespace Pellbrook {

Task<> AsyncAction::Run(CancellationToken ct) const {
    if (!_action) {
        Raise("The action is empty");
    }
    co_await _action(ct);
}

ActionState::ActionState(EnterAction onEnter, UpdateAction onUpdate, ExitAction onExit)
    : _onEnter(std::move(onEnter)), _onUpdate(std::move(onUpdate)), _onExit(std::move(onExit)) {}

Task<> ActionState::EnterAsync(CancellationToken ct) {
    // `Run` fails on an empty action, so an unset one is answered here with a plain `Task<>()`.
    return _onEnter ? _onEnter.Run(ct) : Task<>();
}

void ActionState::Update(float dt) {
    if (_onUpdate) {
        _onUpdate(dt);
    }
}

Task<> ActionState::ExitAsync(CancellationToken ct) {
    return _onExit ? _onExit.Run(ct) : Task<>();
}

} // namespace Pellbrook
