/*
 * Implements the handle through which tweens are set up, steered and awaited. Copies of a handle
 * share one state, so a setting made through one holds for the others, and the chained methods
 * return such a copy. `ValueState` is the state of a tween on a single value: it asks its starter
 * for a stepper, then passes each share on to it.
 */
#include "engine/tween/tween.h"

#include "engine/tasks/completion_source.h"
#include "engine/tween/tween_state.h"

namespace Engine {
namespace {

using Detail::Announce;

class ValueState final : public Detail::TweenState {
public:
    explicit ValueState(Tween::Starter start) : _start(std::move(start)) {}

private:
    void Show(float share, bool /*isBeforeStart*/, Announce /*announce*/) override {
        // The stepper is made once and kept, so later passes and rewinds run from the same start
        // value. `IsRelative` is read here, and changing it afterwards has no effect.
        if (!_step) {
            _step = _start(IsRelative);
        }
        _step(share);
    }

    void Release() override {
        // The two functions may hold objects through their captures, which are let go here.
        _start = nullptr;
        _step = nullptr;
    }

    Tween::Starter _start;
    Tween::Stepper _step;
};

Observable<> endedStream() {
    // Ends without a value, so whoever subscribes through a dead handle is not left waiting.
    return Observable<>([](const Observer<>& observer) { observer.Complete(); });
}

} // namespace

Tween Tween::Custom(Ref<Owner> owner, float seconds, Starter start) {
    const auto state = std::make_shared<ValueState>(std::move(start));
    // Written as a comparison so that NaN becomes 0 too, not just negative lengths.
    state->PassTime = seconds > 0 ? seconds : 0;
    state->Launch(owner);
    return Tween(state);
}

void Tween::KillAll(Ref<Owner> target) {
    Detail::TweenState::KillAllOf(target);
}

Tween Tween::Eased(Ease ease) const {
    if (IsAlive()) {
        _state->Easing = ease;
    }
    return *this;
}

Tween Tween::Eased(Curve curve) const {
    if (IsAlive()) {
        _state->EasingCurve = std::move(curve);
    }
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (IsAlive()) {
        _state->Delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween Tween::Relative() const {
    if (IsAlive()) {
        _state->IsRelative = true;
    }
    return *this;
}

Tween Tween::Loops(int passes, LoopMode mode) const {
    if (IsAlive()) {
        // -1 stands for endless; 0 and other negative numbers become one pass.
        _state->Passes = passes == Forever ? Forever : std::max(passes, 1);
        _state->Looping = mode;
    }
    return *this;
}

Tween Tween::Reusable() const {
    if (IsAlive()) {
        _state->IsReusable = true;
    }
    return *this;
}

Tween Tween::Paused() const {
    Pause();
    return *this;
}

Tween Tween::OnUpdate(Ref<Owner> listener, std::function<void()> callback) const {
    if (IsAlive()) {
        // The old callback goes first, and an empty new one just removes it.
        _state->UpdateCallback.Dispose();
        _state->UpdateCallback = callback ? _state->Updated.Subscribe(listener, std::move(callback)) : Subscription();
    }
    return *this;
}

Tween Tween::OnComplete(Ref<Owner> listener, std::function<void()> callback) const {
    if (IsAlive()) {
        _state->CompleteCallback.Dispose();
        _state->CompleteCallback =
            callback ? _state->Completed.Subscribe(listener, std::move(callback)) : Subscription();
    }
    return *this;
}

Observable<> Tween::Completed() const {
    return IsAlive() ? Observable<>(_state->Completed) : endedStream();
}

Observable<> Tween::Killed() const {
    return IsAlive() ? Observable<>(_state->Killed) : endedStream();
}

bool Tween::IsAlive() const {
    return _state && _state->IsAlive;
}

bool Tween::IsPlaying() const {
    // A reusable tween at its end still counts as playing when it is set to run backwards.
    return IsAlive() && !_state->IsPaused && (!_state->IsComplete || _state->IsBackwards);
}

bool Tween::IsComplete() const {
    // Does not ask whether the tween is alive, since one that completed and died must still answer
    // yes.
    return _state && _state->IsComplete;
}

void Tween::Play() const {
    if (IsAlive()) {
        _state->IsPaused = false;
        _state->IsBackwards = false;
    }
}

void Tween::PlayBackwards() const {
    if (IsAlive()) {
        _state->IsPaused = false;
        _state->IsBackwards = true;
    }
}

void Tween::Pause() const {
    if (IsAlive()) {
        _state->IsPaused = true;
    }
}

void Tween::Rewind() const {
    if (IsAlive()) {
        _state->IsPaused = true;
        // A time before the start, shown without any calls.
        _state->Seek(-1, Announce::None);
    }
}

void Tween::Restart() const {
    // `Rewind` leaves the tween paused, so `Play` has to come second.
    Rewind();
    Play();
}

void Tween::Complete(NestedCalls nestedCalls) const {
    if (IsAlive() && !IsComplete() && _state->Passes != Forever) {
        _state->IsBackwards = false;
        // `Own` makes this tween's calls but not those of nested ones, as a sequence passes on
        // nothing but `All`.
        _state->Seek(_state->TotalTime(), nestedCalls == NestedCalls::Make ? Announce::All : Announce::Own);
    }
}

void Tween::Kill() const {
    if (IsAlive()) {
        _state->Kill();
    }
}

Task<> Tween::AsTask(CancellationToken ct, IfCancelled ifCancelled) const {
    if (!_state || IsComplete()) {
        return {};
    }
    const CompletionSource<> source;
    const Task<> task = source.AsTask();
    // A value from the stream completes the task; an end without one, as when the tween is killed
    // on the way or was already dead, cancels it.
    const Subscription wait =
        Completed().Subscribe(&Owner::Current(), [source] { source.Complete(); }, [source] { source.Cancel(); });
    // Were the wait not disposed first, completing the tween here would complete the task instead
    // of cancelling it. An endless tween ignores `Complete` and plays on, though the wait is over.
    const Subscription cancellation = ct.OnCancel([tween = *this, source, wait, ifCancelled] {
        // The tween comes to rest before the waiter goes on, so that the waiter has the last word.
        wait.Dispose();
        ifCancelled == IfCancelled::Kill ? tween.Kill() : tween.Complete();
        source.Cancel();
    });
    // Hands both subscriptions to the task's shared state, so that they are held beyond this call.
    task.SharedState()->KeepAlive(wait.Scoped());
    task.SharedState()->KeepAlive(cancellation.Scoped());
    return task;
}

} // namespace Engine
