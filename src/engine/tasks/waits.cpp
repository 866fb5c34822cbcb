/*
 * Turns each kind of waiting into an entry in a list that is checked once per firing of a frame
 * phase. `wait` makes the task and files the entry, and `settle` later ends the task or leaves the
 * entry for the next turn. The public functions differ in the phase, the first frame allowed and
 * the condition.
 */
#include "engine/tasks/waits.h"

#include "engine/runtime/frame.h"
#include "engine/runtime/time.h"
#include "engine/runtime/time_tolerance.h"

#include <future>

namespace Engine {
namespace {

// The list holds the task weakly, so a wait that nobody holds any more falls out at its next turn.
struct Wait {
    std::weak_ptr<Detail::TaskCore> Result;
    Ref<Owner> OwnedBy;
    CancellationToken Token;
    std::int64_t FirstFrame = 0;
    std::function<bool()> IsOver;
};

/// The waits that resume in one phase of the frame, in the order in which they began.
template <FramePhase Phase>
class WaitList : public Owner {
public:
    WaitList() {
        Frame::On(Phase).Subscribe(this, [this] { resumeDue(); });
    }

    void Add(Wait wait) { _waits.push_back(std::move(wait)); }

private:
    void resumeDue() {
        // Ending a task resumes its coroutine at once, which may call `Add`. The list is therefore
        // moved out first, and new entries go behind the survivors, to be tested from the next
        // turn.
        std::vector<Wait> waits = std::exchange(_waits, {});
        std::erase_if(waits, settle);
        waits.insert(waits.end(), std::move_iterator(_waits.begin()), std::move_iterator(_waits.end()));
        _waits = std::move(waits);
    }

    /// True when the wait is over, in whatever way.
    static bool settle(const Wait& wait) {
        const auto result = wait.Result.lock();
        if (!result || result->IsDone()) {
            return true;
        }
        if (wait.Token.IsCancelled() || !wait.OwnedBy || wait.OwnedBy->HasEnded()) {
            result->Cancel();
            return true;
        }
        try {
            // The condition runs under the owner that began the wait. The scope closes before the
            // task is ended below.
            const OwnerScope scope(wait.OwnedBy);
            // `NextFrame` called in frame 10 has 11 as its first frame. `EndOfUpdate` has 10, so
            // it can end in frame 10 if its phase is still to come.
            if (Time::FrameCount() < wait.FirstFrame || (wait.IsOver && !wait.IsOver())) {
                return false;
            }
        } catch (...) {
            result->Finish(std::current_exception());
        }
        // After a condition that threw, this does nothing, since the task has already ended with
        // the failure.
        result->Succeed();
        return true;
    }

    std::vector<Wait> _waits;
};

template <FramePhase Phase = FramePhase::Tasks>
Task<> wait(int frames, CancellationToken ct, std::function<bool()> isOver = {}) {
    const auto state = std::make_shared<Detail::TaskState<void>>();
    if (ct.IsCancelled()) {
        state->Cancel();
    } else {
        Service<WaitList<Phase>>().Add(
            {state, &Owner::Current(), std::move(ct), Time::FrameCount() + frames, std::move(isOver)});
    }
    return Task<>(state);
}

// Being a free coroutine, it belongs to the current owner, which is why `CallAfter` opens a scope
// before calling it. The action is taken by value so that it lives in the coroutine's frame.
Task<> delayThenCall(float seconds, std::function<void()> action) {
    co_await Delay(seconds);
    action();
}

} // namespace

Task<> Delay(float seconds, CancellationToken ct) {
    return wait(1, std::move(ct), [end = Time::Now() + seconds - TimeTolerance] { return Time::Now() >= end; });
}

Task<> DelayUnscaled(float seconds, CancellationToken ct) {
    const double end = Time::UnscaledNow() + seconds - TimeTolerance;
    return wait(1, std::move(ct), [end] { return Time::UnscaledNow() >= end; });
}

Task<> NextFrame(CancellationToken ct) {
    return wait(1, std::move(ct));
}

Task<> DelayFrames(int frames, CancellationToken ct) {
    return wait(frames, std::move(ct));
}

Task<> NextStep(CancellationToken ct) {
    return wait<FramePhase::Routines>(1, std::move(ct));
}

Task<> EndOfUpdate(CancellationToken ct) {
    return wait<FramePhase::EndOfUpdate>(0, std::move(ct));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken ct) {
    return wait(1, std::move(ct), std::move(condition));
}

Task<> WaitWhile(std::function<bool()> condition, CancellationToken ct) {
    return wait(1, std::move(ct), [condition = std::move(condition)] { return !condition(); });
}

Task<> CallAfter(Ref<Owner> owner, float seconds, std::function<void()> action) {
    const OwnerScope scope(&*owner);
    return delayThenCall(seconds, std::move(action));
}

// The thread starts before the token is looked at, so cancelling ends the task but not the work.
// The future is shared because `std::function` needs a callable that can be copied.
Task<> RunOnWorker(std::function<void()> work, CancellationToken ct) {
    // Dropping the future joins the thread, so no worker outlives the run.
    return wait(1, std::move(ct), [done = std::async(std::launch::async, std::move(work)).share()] {
        // A zero timeout only polls, so the frame is not held up by unfinished work.
        if (done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        // Rethrows what the work threw, and `settle` turns that into the task's failure.
        done.get();
        return true;
    });
}

} // namespace Engine
