#pragma once

#include "core/game.h"

namespace Pellbrook::IObservableExtensions {

/// A token that the stream's first value cancels, or else its end. It listens for as long as the stream lasts.
template <class T>
CancellationToken ToCancellationToken(const Observable<T>& source, bool useFirstValue = true) {
    const CancellationSource cancellation;
    const auto cancel = [cancellation] { cancellation.Cancel(); };
    if (useFirstValue) {
        source.First().Subscribe(&Application::Current(), cancel);
    } else {
        source.Subscribe(&Application::Current(), [] {}, cancel);
    }
    return cancellation.Token();
}

} // namespace Pellbrook::IObservableExtensions
