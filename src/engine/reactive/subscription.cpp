/*
 * Ties a set of clean-ups to an owner and runs them once, when the owner ends or a handle is
 * disposed of. Copies of a handle share one state, whose pointer to itself both keeps it alive and
 * marks it as active.
 */
#include "engine/reactive/subscription.h"

#include "engine/scene/owner_scope.h"

namespace Engine {

struct Subscription::State final : Attachment {
    Ref<Owner> OwnedBy;
    std::vector<std::function<void()>> CleanUps;
    /// Set while it is active, so that it needs no handle to live.
    std::shared_ptr<State> Self;

    void End() {
        // Emptying `Self` first makes the subscription inactive before its clean-ups run, so one
        // that disposes of it again repeats nothing. The local copy keeps the state alive until
        // the end.
        const std::shared_ptr<State> keep = std::move(Self);
        Detach();
        for (const auto& cleanUp : std::exchange(CleanUps, {})) {
            Guarded(cleanUp);
        }
    }

    void OnOwnerEnded() override { End(); }
};

Subscription::Subscription(Ref<Owner> owner) : _state(std::make_shared<State>()) {
    _state->OwnedBy = owner;
    if (_state->AttachTo(*owner)) {
        _state->Self = _state;
    }
}

bool Subscription::IsActive() const {
    return _state && _state->Self && _state->OwnedBy && !_state->OwnedBy->HasEnded();
}

Ref<Owner> Subscription::OwnedBy() const {
    return _state ? _state->OwnedBy : nullptr;
}

void Subscription::Dispose() const {
    if (_state) {
        _state->End();
    }
}

void Subscription::OnDispose(std::function<void()> cleanUp) const {
    if (_state && _state->Self) {
        _state->CleanUps.push_back(std::move(cleanUp));
    } else {
        // Too late to store it, so it runs at once instead of being lost.
        cleanUp();
    }
}

Subscription Subscription::Child() const {
    if (!IsActive()) {
        return {};
    }
    Subscription child(_state->OwnedBy);
    OnDispose([child] { child.Dispose(); });
    return child;
}

std::shared_ptr<void> Subscription::Scoped() const {
    return {nullptr, [subscription = *this](void*) { subscription.Dispose(); }};
}

} // namespace Engine
