#pragma once

#include "engine/tasks/task.h"

namespace Engine {

/// A task that is ended by hand. Only the first ending counts, and it resumes the waiters at once. Copies share the
/// task.
template <class T = void>
class CompletionSource {
public:
    Task<T> AsTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    template <class... Value>
    void Complete(Value&&... value) const {
        if constexpr (!std::is_void_v<T>) {
            if (!IsDone()) {
                _state->Value.emplace(std::forward<Value>(value)...);
            }
        }
        _state->Succeed();
    }

    void Fail(std::exception_ptr failure) const { _state->Finish(std::move(failure)); }
    void Cancel() const { _state->Cancel(); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

/// A task that has succeeded with `value`.
template <class T>
Task<T> FinishedTask(T value) {
    const CompletionSource<T> source;
    source.Complete(std::move(value));
    return source.AsTask();
}

} // namespace Engine
