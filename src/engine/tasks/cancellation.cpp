/*
 * Carries a cancellation from a source to the callbacks and linked sources that hang on its shared
 * state. A parent refers to linked states weakly while they hold the parent strongly, so an unused
 * link can go but a used chain stays whole. The state changes once and for good; a callback
 * registered after that runs at once.
 */
#include "engine/tasks/cancellation.h"

#include "engine/scene/owner_scope.h"

namespace Engine {

struct Detail::CancellationState {
    struct Callback {
        Subscription Link;
        std::function<void()> Call;
    };

    bool IsCancelled = false;
    std::vector<Callback> Callbacks;
    std::vector<std::weak_ptr<CancellationState>> Linked;
    /// Keeps a chain of links whole when only its last token is held.
    std::vector<std::shared_ptr<CancellationState>> Parents;

    ~CancellationState() {
        for (const Callback& callback : Callbacks) {
            callback.Link.Dispose();
        }
    }

    void Cancel(std::exception_ptr& firstFailure) {
        // Set before anything is called, so a callback that cancels again, or a state reached
        // through two parents, does not run the callbacks twice.
        if (std::exchange(IsCancelled, true)) {
            return;
        }
        // Linked states go first, so their callbacks run before this state's own. The list is
        // taken out whole, so that a callback linking another source here cannot disturb the loop.
        for (const auto& linked : std::exchange(Linked, {})) {
            if (const auto state = linked.lock()) {
                state->Cancel(firstFailure);
            }
        }
        for (const Callback& callback : std::exchange(Callbacks, {})) {
            // Tested just before each call, because an earlier callback may have disposed this
            // link.
            if (!callback.Link.IsActive()) {
                continue;
            }
            const OwnerScope scope(callback.Link.OwnedBy());
            callback.Link.Dispose();
            try {
                callback.Call();
            } catch (...) {
                // Keeps the first failure and goes on, so that one failing callback does not stop
                // the rest.
                firstFailure = firstFailure ? firstFailure : std::current_exception();
            }
        }
    }
};

bool CancellationToken::IsCancelled() const {
    return _state && _state->IsCancelled;
}

void CancellationToken::RaiseIfCancelled() const {
    if (IsCancelled()) {
        throw Cancelled();
    }
}

Subscription CancellationToken::OnCancel(std::function<void()> callback) const {
    if (!_state) {
        return {};
    }
    if (_state->IsCancelled) {
        callback();
        return {};
    }
    // Drops ended links, or a long-lived token would gather them without bound.
    std::erase_if(_state->Callbacks, [](const auto& earlier) { return !earlier.Link.IsActive(); });
    const Subscription link(&Owner::Current());
    _state->Callbacks.push_back({link, std::move(callback)});
    return link;
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<Detail::CancellationState>();
}

CancellationSource CancellationSource::LinkedTo(std::initializer_list<CancellationToken> parents) {
    CancellationSource source;
    const auto& state = source._token._state;
    for (const CancellationToken& parent : parents) {
        if (parent._state) {
            // A parent that is already cancelled will not pass it on again, so its state is taken
            // over here.
            state->IsCancelled = state->IsCancelled || parent.IsCancelled();
            state->Parents.push_back(parent._state);
            std::erase_if(parent._state->Linked, [](const auto& linked) { return linked.expired(); });
            parent._state->Linked.push_back(state);
        }
    }
    return source;
}

void CancellationSource::Cancel() const {
    // A callback may destroy this source.
    const auto state = _token._state;
    std::exception_ptr failure;
    state->Cancel(failure);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace Engine
