/*
 * Drives one task from its start to its single end, and passes that end on to whoever waits. A
 * coroutine alternates between `enter` and `leave`, which also swap the current owner in and out.
 * `Suspend` hangs a continuation on the awaited task, and that continuation calls `resume`. Normal
 * ends and cancellations both arrive in `Finish`, where the first one wins.
 */
#include "engine/tasks/task_state.h"

#include "engine/runtime/frame.h"
#include "engine/scene/owner_scope.h"
#include "engine/tasks/cancellation.h"

namespace Engine::Detail {

TaskCore::~TaskCore() {
    reportIfUnobserved();
}

std::exception_ptr TaskCore::Observe() {
    _isObserved = true;
    return _failure;
}

void TaskCore::Finish(std::exception_ptr failure) {
    if (std::exchange(_isDone, true)) {
        return;
    }
    // A continuation may drop the last handle to this task, so it holds itself until the end of
    // the call.
    const auto keep = shared_from_this();
    _failure = std::move(failure);
    Detach();
    const auto continuations = std::exchange(_continuations, {});
    _resources.clear();
    for (const auto& continuation : continuations) {
        continuation();
    }
    // A handle kept in a member must not hide a failure for as long as it is kept.
    if (_failure && !_isObserved && Application::IsRunning()) {
        // Leaves waiters until the next call of the frame to observe the failure. The weak pointer
        // avoids prolonging the task, whose destructor reports too.
        Frame::CallNext([weak = weak_from_this()] {
            if (const auto task = weak.lock()) {
                task->reportIfUnobserved();
            }
        });
    }
}

void TaskCore::Cancel() {
    if (_isDone) {
        return;
    }
    // A running frame cannot be destroyed under its own feet, so the flag waits for `Suspend` to
    // act on it.
    _isStopping = true;
    if (_isRunning) {
        return;
    }
    const auto keep = shared_from_this();
    // The frame is cleared first because cancelling the step calls its continuations, which lead
    // back to `resume` here; that returns when it finds no frame.
    if (const auto frame = std::exchange(_frame, nullptr)) {
        if (const auto step = _step.lock()) {
            step->Cancel();
        }
        frame.destroy();
    }
    _isObserved = true;
    Finish(std::make_exception_ptr(Cancelled()));
}

void TaskCore::Then(std::function<void()> continuation) {
    if (_isDone) {
        continuation();
    } else {
        _continuations.push_back(std::move(continuation));
    }
}

void TaskCore::KeepAlive(std::shared_ptr<void> resource) {
    if (!_isDone) {
        _resources.push_back(std::move(resource));
    }
}

void TaskCore::Begin(std::coroutine_handle<> frame, Owner& owner) {
    _frame = frame;
    _owner = &owner;
    AttachTo(owner);
    enter();
}

bool TaskCore::MustStop() const {
    return _isStopping || !_owner || _owner->HasEnded();
}

void TaskCore::Suspend(const std::shared_ptr<TaskCore>& awaited, bool isSoleWaiter) {
    leave();
    // A task ended by hand never passes through `Begin` and has no owner, so it is not taken for a
    // step.
    _step = isSoleWaiter && awaited->_owner == _owner ? awaited : nullptr;
    if (MustStop()) {
        Cancel();
        return;
    }
    awaited->Then([weak = weak_from_this()] {
        if (const auto waiter = weak.lock()) {
            waiter->resume();
        }
    });
}

void TaskCore::Complete(std::exception_ptr failure) {
    // Destroying the frame destroys the promise and its share of this state. The failure comes by
    // value for the same reason: the promise's copy goes with the frame.
    const auto keep = shared_from_this();
    leave();
    std::exchange(_frame, nullptr).destroy();
    Finish(std::move(failure));
}

void TaskCore::enter() {
    _isRunning = true;
    _interruptedOwner = OwnerScope::Exchange(_owner);
}

void TaskCore::leave() {
    _isRunning = false;
    OwnerScope::Exchange(_interruptedOwner);
}

void TaskCore::resume() {
    if (!_frame) {
        return;
    }
    if (MustStop()) {
        Cancel();
        return;
    }
    _step.reset();
    enter();
    _frame.resume();
}

void TaskCore::reportIfUnobserved() {
    if (_failure && !_isObserved) {
        ReportFailure(Observe());
    }
}

} // namespace Engine::Detail
