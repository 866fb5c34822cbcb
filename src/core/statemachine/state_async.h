#pragma once

#include "core/game.h"

namespace Pellbrook {

class IStateAsync {
public:
    virtual ~IStateAsync() = default;
    virtual Task<> EnterAsync(CancellationToken ct) = 0;
    virtual void Update(float dt) = 0;
    virtual Task<> ExitAsync(CancellationToken ct) = 0;
};

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual Task<> Transit(CancellationToken ct) = 0;
};

/// A step of a change of state. It is made from a callable that may take the token or not, and may return a task or
/// nothing: `[this](CancellationToken ct) { return enterHomeAsync(ct); }` or `[this] { enterLevel(); }`.
class AsyncAction {
public:
    AsyncAction() = default;
    AsyncAction(std::nullptr_t) {}

    template <class Action>
        requires std::is_invocable_v<Action&, CancellationToken> || std::is_invocable_v<Action&>
    AsyncAction(Action action) : _action(adapt(std::move(action))) {}

    explicit operator bool() const { return _action != nullptr; }

    /// A failure that the action raises comes back as a failed task; so does an empty action.
    Task<> Run(CancellationToken ct) const;

private:
    template <class Action>
    static std::function<Task<>(CancellationToken)> adapt(Action action) {
        if constexpr (!std::is_invocable_v<Action&, CancellationToken>) {
            return adapt([action](const CancellationToken&) { return action(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Action&, CancellationToken>>) {
            return [action](CancellationToken ct) {
                action(std::move(ct));
                return Task<>();
            };
        } else {
            return action;
        }
    }

    std::function<Task<>(CancellationToken)> _action;
};

using EnterAction = AsyncAction;
using ExitAction = AsyncAction;
using TransitAction = AsyncAction;
using UpdateAction = std::function<void(float dt)>;

/// A state made of three optional actions.
class ActionState : public IStateAsync {
public:
    ActionState(EnterAction onEnter, UpdateAction onUpdate, ExitAction onExit);

    Task<> EnterAsync(CancellationToken ct) override;
    void Update(float dt) override;
    Task<> ExitAsync(CancellationToken ct) override;

private:
    EnterAction _onEnter;
    UpdateAction _onUpdate;
    ExitAction _onExit;
};

class ActionTransit : public ITransition {
public:
    explicit ActionTransit(TransitAction onTransit) : _onTransit(std::move(onTransit)) {}

    Task<> Transit(CancellationToken ct) override { return _onTransit.Run(ct); }

private:
    TransitAction _onTransit;
};

} // namespace Pellbrook
