#pragma once

#include "engine/scene/ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// The value of an event or a task that carries none.
struct Unit {
    bool operator==(const Unit&) const = default;
};

namespace Detail {

/// What the handles of one task share: its outcome, who waits for it and, for a coroutine, its frame.
class TaskCore : public Attachment, public std::enable_shared_from_this<TaskCore> {
public:
    ~TaskCore() override;

    bool IsDone() const { return _isDone; }
    bool HasFailed() const { return _failure != nullptr; }

    /// The failure, or null. Whoever asks answers for it: it is no longer reported.
    std::exception_ptr Observe();

    /// Each ends the task and calls its waiters; nothing happens to a task that has ended.
    void Succeed() { Finish(nullptr); }
    void Finish(std::exception_ptr failure);
    void Cancel();

    /// Calls `continuation` when the task ends; at once when it has.
    void Then(std::function<void()> continuation);

    /// Holds `resource` until the task ends or nobody holds the task.
    void KeepAlive(std::shared_ptr<void> resource);

    // The life of a coroutine, as its promise reports it.
    void Begin(std::coroutine_handle<> frame, Owner& owner);
    bool MustStop() const;
    void Suspend(const std::shared_ptr<TaskCore>& awaited, bool isSoleWaiter);
    void Complete(std::exception_ptr failure);

private:
    void OnOwnerEnded() override { Cancel(); }
    void enter();
    void leave();
    void resume();
    void reportIfUnobserved();

    std::exception_ptr _failure;
    std::vector<std::function<void()>> _continuations;
    std::vector<std::shared_ptr<void>> _resources;
    bool _isDone = false;
    bool _isObserved = false;

    std::coroutine_handle<> _frame;
    Ref<Owner> _owner;
    Ref<Owner> _interruptedOwner;
    /// The awaited coroutine, where it is only a step of this one and must stop with it.
    std::weak_ptr<TaskCore> _step;
    bool _isRunning = false;
    bool _isStopping = false;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<T> Value;
};

template <>
struct TaskState<void> : TaskCore {};

} // namespace Detail
} // namespace Engine
