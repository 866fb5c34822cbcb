#pragma once

#include "engine/reactive/subscription.h"

#include <exception>

namespace Engine {

/// Raised by a wait that was cancelled. It ends a flow quietly: nothing logs it.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Cancelled"; }
};

namespace Detail {
struct CancellationState;
}

/// Tells whether its source has been cancelled. The default token never is.
class CancellationToken {
public:
    bool IsCancelled() const;
    void RaiseIfCancelled() const;

    /// Calls `callback` inside the cancellation, or at once when that is past. It belongs to the current owner.
    Subscription OnCancel(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    std::shared_ptr<Detail::CancellationState> _state;
};

/// Copies share one state. Dropping a source does not cancel it.
class CancellationSource {
public:
    CancellationSource();

    /// A source that is also cancelled when one of `parents` is.
    static CancellationSource LinkedTo(std::initializer_list<CancellationToken> parents);

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }

    /// Runs all callbacks, then raises the first failure among them.
    void Cancel() const;

private:
    CancellationToken _token;
};

} // namespace Engine
