#pragma once

#include "engine/scene/ref.h"

#include <functional>
#include <memory>

namespace Engine {

/// A link that lasts until it is disposed or its owner ends. Dropping the handle does not end it.
class Subscription {
public:
    /// One that is over already.
    Subscription() = default;
    explicit Subscription(Ref<Owner> owner);

    bool IsActive() const;
    Ref<Owner> OwnedBy() const;
    void Dispose() const;

    /// Runs `cleanUp` when it ends, after those added earlier; at once when it is over already.
    void OnDispose(std::function<void()> cleanUp) const;

    /// Another subscription of the same owner, which ends with this one at the latest.
    Subscription Child() const;

    /// Ends the subscription when the last copy of the returned pointer goes.
    std::shared_ptr<void> Scoped() const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

} // namespace Engine
