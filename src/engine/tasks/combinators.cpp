/*
 * Combines tasks by giving each input a continuation that may finish one shared result. The result
 * keeps its inputs alive, and the first continuation to finish it wins, which the `IsDone` tests
 * ensure for the all and any forms.
 */
#include "engine/tasks/combinators.h"

namespace Engine::Detail {
namespace {

/// Calls `onEnd(result, input)` when `input` ends, unless nobody holds `result` any more. The result holds the input.
template <class State, class OnEnd>
void follow(const std::shared_ptr<State>& result, const std::shared_ptr<TaskCore>& input, OnEnd onEnd) {
    result->KeepAlive(input);
    // Held weakly, as the result already holds the input and a strong pointer back would form a
    // cycle.
    input->Then([weak = std::weak_ptr(result), &ended = *input, onEnd] {
        if (const auto state = weak.lock()) {
            onEnd(*state, ended);
        }
    });
}

} // namespace

Task<> WhenAllOf(const TaskCores& tasks) {
    if (tasks.empty()) {
        return {};
    }
    const auto all = std::make_shared<TaskState<void>>();
    const auto remaining = std::make_shared<std::size_t>(tasks.size());
    for (const auto& task : tasks) {
        follow(all, task, [remaining](TaskCore& result, TaskCore& ended) {
            // With three tasks the count goes 2, 1, 0 and the third finishes the result; a failure
            // finishes it at once, without counting.
            if (!result.IsDone() && (ended.HasFailed() || --*remaining == 0)) {
                result.Finish(ended.Observe());
            }
        });
    }
    return Task<>(all);
}

Task<int> WhenAnyOf(const TaskCores& tasks) {
    if (tasks.empty()) {
        Raise("WhenAny needs at least one task");
    }
    const auto any = std::make_shared<TaskState<int>>();
    for (int position = 0; const auto& task : tasks) {
        // Done for every input up front, so it covers the losers too.
        task->Observe();
        follow(any, task, [position](TaskState<int>& result, TaskCore& ended) {
            if (!result.IsDone()) {
                result.Value = position;
                result.Finish(ended.Observe());
            }
        });
        ++position;
    }
    return Task<int>(any);
}

Task<> EndOrCancellation(const std::shared_ptr<TaskCore>& task, const CancellationToken& ct) {
    const auto either = std::make_shared<TaskState<void>>();
    // Succeeds even if the task failed: `WithCancellation` then gets the real outcome from
    // `task.Result()`.
    follow(either, task, [](TaskCore& result, TaskCore&) { result.Succeed(); });
    const Subscription link = ct.OnCancel([weak = std::weak_ptr(either)] {
        if (const auto state = weak.lock()) {
            state->Cancel();
        }
    });
    // Ties the link to the result's lifetime.
    either->KeepAlive(link.Scoped());
    return Task<>(either);
}

} // namespace Engine::Detail
