#pragma once

#include "engine/tasks/task.h"

namespace Engine {
namespace Detail {

using TaskCores = std::vector<std::shared_ptr<TaskCore>>;

Task<> WhenAllOf(const TaskCores& tasks);
Task<int> WhenAnyOf(const TaskCores& tasks);

template <class Awaitable>
auto ToTask(Awaitable&& awaitable) {
    if constexpr (requires { awaitable.AsTask(); }) {
        return awaitable.AsTask();
    } else {
        return awaitable;
    }
}

template <class T>
TaskCores CoresOf(const std::vector<Task<T>>& tasks) {
    TaskCores cores;
    for (const Task<T>& task : tasks) {
        cores.push_back(task.SharedState());
    }
    return cores;
}

/// Ends when `task` does, in whatever way, or with a cancellation when `ct` is cancelled first.
Task<> EndOrCancellation(const std::shared_ptr<TaskCore>& task, const CancellationToken& ct);

} // namespace Detail

/// Ends when all have ended, or with the first failure.
template <class First, class Second, class... Rest>
Task<> WhenAll(First&& first, Second&& second, Rest&&... rest) {
    return Detail::WhenAllOf({Detail::ToTask(first).SharedState(), Detail::ToTask(second).SharedState(),
                              Detail::ToTask(rest).SharedState()...});
}

template <class T>
Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    return Detail::WhenAllOf(Detail::CoresOf(tasks));
}

/// Ends as the first to end does, and gives its position; its value is its task's `Result()`. Coroutines that lose
/// run on, and their failures are ignored.
template <class First, class Second, class... Rest>
Task<int> WhenAny(First&& first, Second&& second, Rest&&... rest) {
    return Detail::WhenAnyOf({Detail::ToTask(first).SharedState(), Detail::ToTask(second).SharedState(),
                              Detail::ToTask(rest).SharedState()...});
}

template <class T>
Task<int> WhenAny(const std::vector<Task<T>>& tasks) {
    return Detail::WhenAnyOf(Detail::CoresOf(tasks));
}

/// Waits for `task`, but gives up when `ct` is cancelled. The task itself is left alone.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken ct) {
    co_await Detail::EndOrCancellation(task.SharedState(), ct);
    co_return task.Result();
}

} // namespace Engine
