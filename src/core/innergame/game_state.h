#pragma once

#include "core/game.h"

namespace Pellbrook::Inner {

class IGameStateListener;

/// Where an inner game stands. A requested kind becomes current a frame later, and reaches the listener a frame after
/// that.
class GameState : public Owner {
public:
    enum class Kind { None, Start, Play, Success, Failed, Finished };

    explicit GameState(IGameStateListener& listener);

    ReactiveProperty<Kind> CurrentState;
    ReactiveProperty<Kind> NextState;

    /// Does nothing when that kind was the last one requested.
    void SetNext(Kind kind) { NextState.Set(kind); }
    void SetListener(IGameStateListener& listener) { _listener = &listener; }

    /// Drops what is pending; the listener hears nothing more.
    void Dispose() { EndLifetime(); }

private:
    void CheckNextState(Kind kind);
    void CheckCurrentState(Kind kind);

    IGameStateListener* _listener;
};

/// It must outlive the state that it listens to.
class IGameStateListener {
public:
    virtual ~IGameStateListener() = default;
    virtual void OnChangeState(GameState::Kind kind) = 0;
};

} // namespace Pellbrook::Inner
