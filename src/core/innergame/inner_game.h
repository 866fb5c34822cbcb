#pragma once

#include "core/innergame/game_state.h"

namespace Pellbrook::Inner {

/// One of the small games of which the tyre change and the store are made. It walks through `Start`, `Play` and
/// `Success`, and its level moves on when it reports its end. Each of the two levels derives its own base from this
/// one, with its camera holder.
class InnerGame : public Component, public IGameStateListener {
public:
    /// True when the game was won.
    Subject<bool> OnGameEnd;
    GameState State{*this};

    /// Starts it, also a second time.
    void Run() { State.SetNext(GameState::Kind::Start); }

    void OnChangeState(GameState::Kind kind) override;

protected:
    void GameEnd(bool result) { OnGameEnd.Emit(result); }

    void OnDestroy() override { State.Dispose(); }
    virtual void OnStartState() {}
    virtual void OnPlayState() {}
    virtual void OnSuccessState() {}
    virtual void OnFailedState() {}
};

} // namespace Pellbrook::Inner
