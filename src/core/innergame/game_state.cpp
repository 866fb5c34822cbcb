/*
 * Links two reactive properties and the listener through delayed subscriptions owned by this
 * object, so that ending its lifetime cuts both.
 */
#include "core/innergame/game_state.h"

namespace Pellbrook::Inner {

GameState::GameState(IGameStateListener& listener) : _listener(&listener) {
    CurrentState.DelayFrame().Subscribe(this, [this](Kind kind) { CheckCurrentState(kind); });
    NextState.DelayFrame().Subscribe(this, [this](Kind kind) { CheckNextState(kind); });
}

void GameState::CheckNextState(Kind kind) {
    // `None` is no request, and leaves the current kind as it is.
    if (kind != Kind::None) {
        CurrentState.Set(kind);
    }
}

void GameState::CheckCurrentState(Kind kind) {
    if (kind != Kind::None) {
        _listener->OnChangeState(kind);
    }
}

} // namespace Pellbrook::Inner
