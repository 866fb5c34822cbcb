#pragma once

#include "engine/scene/ref.h"

#include <exception>

namespace Engine {

/// Makes an owner `Owner::Current()` for as long as it lives. It must not live across a `co_await`.
class OwnerScope {
public:
    explicit OwnerScope(Ref<Owner> owner) : _previous(Exchange(owner)) {}
    ~OwnerScope() { Exchange(_previous); }
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

    /// For coroutines, whose stretches of running are not scopes. Returns the owner that was current.
    static Ref<Owner> Exchange(Ref<Owner> owner);

private:
    Ref<Owner> _previous;
};

/// The end of a failure that nobody handles: a cancellation is dropped, a `ContentError` ends the run, and anything
/// else is logged as an error.
void ReportFailure(const std::exception_ptr& failure);

/// Calls `action`; a failure ends only that call, and is reported.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

/// How the engine calls game code: guarded, and on behalf of its owner.
template <class Action>
void CallFor(Ref<Owner> owner, Action&& action) {
    const OwnerScope scope(owner);
    Guarded(action);
}

} // namespace Engine
