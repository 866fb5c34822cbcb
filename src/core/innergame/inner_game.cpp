/*
 * Turns each reported kind into a call of its virtual hook; `None` and `Finished` have none.
 */
#include "core/innergame/inner_game.h"

namespace Pellbrook::Inner {

void InnerGame::OnChangeState(GameState::Kind kind) {
    // Lives until the hook returns, so it covers everything the hook does.
    const OwnerScope scope(this);
    switch (kind) {
    case GameState::Kind::Start:
        return OnStartState();
    case GameState::Kind::Play:
        return OnPlayState();
    case GameState::Kind::Success:
        return OnSuccessState();
    case GameState::Kind::Failed:
        return OnFailedState();
    case GameState::Kind::None:
    case GameState::Kind::Finished:
        return;
    }
}

} // namespace Pellbrook::Inner
