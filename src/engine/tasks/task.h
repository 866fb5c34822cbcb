#pragma once

#include "engine/base/error.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task_state.h"

#include <type_traits>
#include <utility>

namespace Engine {

namespace Detail {
template <class T>
class Promise;
}

/// A step that ends later, with a value, a failure or a cancellation; the return type of every coroutine.
///
/// A coroutine starts at once, and its end resumes its waiter within the same call. It belongs to the object whose
/// member it is, when that is an `Owner`, and otherwise to `Owner::Current()`. When the owner ends, the coroutine's
/// locals are destroyed where it waits, and its waiters see a cancellation. It can await a task, or anything that has
/// `AsTask()`. The default task has succeeded.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;
    using State = Detail::TaskState<T>;

    Task() : _state(std::make_shared<State>()) {
        if constexpr (!std::is_void_v<T>) {
            _state->Value.emplace();
        }
        _state->Succeed();
    }

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->IsDone(); }
    bool HasSucceeded() const { return IsDone() && !_state->HasFailed(); }

    /// The value of a task that is done; raises its failure or cancellation.
    T Result() const {
        if (!IsDone()) {
            Raise("The task has not ended yet");
        }
        if (const std::exception_ptr failure = _state->Observe()) {
            std::rethrow_exception(failure);
        }
        if constexpr (!std::is_void_v<T>) {
            return *_state->Value;
        }
    }

    /// Lets it run with nobody waiting. A failure is logged; a cancellation is dropped.
    void Forget() const {}

    /// Stops it where it waits (a running coroutine: at its next wait), together with the steps that it is awaiting.
    void Cancel() const { _state->Cancel(); }

    const std::shared_ptr<State>& SharedState() const { return _state; }

private:
    std::shared_ptr<State> _state;
};

namespace Detail {

template <class T>
struct Awaiter {
    Task<T> Awaited;
    TaskCore& Waiter;
    bool IsSoleWaiter;

    bool await_ready() const { return Awaited.IsDone() && !Waiter.MustStop(); }
    void await_suspend(std::coroutine_handle<>) const { Waiter.Suspend(Awaited.SharedState(), IsSoleWaiter); }
    T await_resume() const { return Awaited.Result(); }
};

template <class T>
class PromiseBase {
public:
    struct FinalAwaiter {
        PromiseBase& Promise;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { Promise._state->Complete(Promise._failure); }
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception() { _failure = std::current_exception(); }

    template <class U>
    Awaiter<U> await_transform(Task<U>&& task) {
        return {task, *_state, true};
    }

    template <class U>
    Awaiter<U> await_transform(const Task<U>& task) {
        return {task, *_state, false};
    }

    template <class Awaitable>
        requires requires(Awaitable& awaitable) { awaitable.AsTask(); }
    auto await_transform(Awaitable&& awaitable) {
        return await_transform(awaitable.AsTask());
    }

protected:
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
    std::exception_ptr _failure;
};

template <class T>
struct ValuePromise : PromiseBase<T> {
    void return_value(T value) { this->_state->Value.emplace(std::move(value)); }
};

template <>
struct ValuePromise<void> : PromiseBase<void> {
    void return_void() const {}
};

template <class T>
class Promise : public ValuePromise<T> {
public:
    Promise() : _owner(Owner::Current()) {}

    template <class Self, class... Arguments>
        requires std::is_convertible_v<Self*, const Owner*>
    explicit Promise(Self& self, Arguments&...) : _owner(const_cast<std::remove_const_t<Self>&>(self)) {}

    Task<T> get_return_object() {
        this->_state->Begin(std::coroutine_handle<Promise>::from_promise(*this), _owner);
        return Task<T>(this->_state);
    }

private:
    Owner& _owner;
};

} // namespace Detail
} // namespace Engine
