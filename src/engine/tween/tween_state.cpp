/*
 * Moves tweens along from launch to death. Once a frame the list hands the elapsed time to its
 * tweens; Advance turns it into a clock time, Seek clamps that and settles completion, and showAt
 * splits it into a pass and an eased share for the derived class. Completion, a failure or the end
 * of the owner leads to Kill, which leaves the tween in the list until the frame step sweeps it
 * out and calls Release.
 */
#include "engine/tween/tween_state.h"

#include "engine/runtime/frame.h"
#include "engine/runtime/time_tolerance.h"

#include <limits>

namespace Engine::Detail {
namespace {

/// All tweens of the run, oldest first.
class TweenList : public Owner {
public:
    TweenList() {
        Frame::On(FramePhase::Tweens).Subscribe(this, [this] { advance(); });
    }

    std::vector<std::shared_ptr<TweenState>> Tweens;

private:
    void advance() {
        // One that a callback adds waits for the next frame.
        for (std::size_t index = 0, count = Tweens.size(); index < count; ++index) {
            Tweens[index]->Advance(Time::Delta());
        }
        // The dead are held here past the erase, so that Release runs on a settled list, whatever
        // it lets go of.
        std::vector<std::shared_ptr<TweenState>> dead;
        std::erase_if(Tweens, [&](const auto& tween) {
            if (!tween->IsAlive) {
                dead.push_back(tween);
            }
            return !tween->IsAlive;
        });
        for (const auto& tween : dead) {
            tween->Release();
        }
    }
};

} // namespace

void TweenState::Launch(Ref<Owner> owner) {
    OwnedBy = owner;
    IsAlive = AttachTo(*owner);
    if (IsAlive) {
        Service<TweenList>().Tweens.push_back(shared_from_this());
    }
}

void TweenState::KillAllOf(Ref<Owner> owner) {
    const auto& tweens = Service<TweenList>().Tweens;
    // Kill leaves the list's length alone, and an index outlives the reallocation when a callback
    // launches a tween.
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        if (tweens[index]->OwnedBy == owner) {
            tweens[index]->Kill();
        }
    }
}

double TweenState::TotalTime() const {
    return Passes == Tween::Forever ? std::numeric_limits<double>::infinity() : Delay + PassTime * Passes;
}

void TweenState::Advance(float seconds) {
    if (IsNested || IsPaused || (IsComplete && !IsBackwards)) {
        return;
    }
    const double time = IsBackwards ? _time - seconds : _time + seconds;
    // Going back from 0.1 by 0.25 gives -0.15: it pauses, and Seek keeps 0 as the clock but shows
    // the time before the start.
    IsPaused = IsBackwards && time <= 0;
    Seek(time, IsBackwards ? Announce::None : Announce::All);
}

void TweenState::Seek(double time, Announce announce) {
    if (!IsAlive) {
        return;
    }
    const auto keep = shared_from_this();
    const bool isAtEnd = time >= TotalTime() - TimeTolerance;
    _time = isAtEnd ? TotalTime() : std::max(time, 0.0);
    // True only on the step into the end, so seeking there again announces nothing.
    const bool hasArrived = !std::exchange(IsComplete, isAtEnd) && isAtEnd;
    try {
        const OwnerScope scope(OwnedBy);
        showAt(isAtEnd ? PassTime * Passes : time - Delay, announce);
    } catch (...) {
        ReportFailure(std::current_exception());
        // Keeps a failed tween from announcing its completion below.
        IsComplete = false;
        Kill();
    }
    if (hasArrived && IsComplete && announce != Announce::None) {
        Completed.Emit();
    }
    if (IsComplete && !IsReusable && !IsNested) {
        Kill();
    }
}

void TweenState::Kill() {
    if (!std::exchange(IsAlive, false)) {
        return;
    }
    const auto keep = shared_from_this();
    Detach();
    OnKilled();
    Updated.Complete();
    Completed.Complete();
    Killed.Emit();
    Killed.Complete();
}

/// `time` counts from the end of the delay.
void TweenState::showAt(double time, Announce announce) {
    const bool isBeforeStart = time < -TimeTolerance;
    if (isBeforeStart && !_isUnderWay) {
        return;
    }
    _isUnderWay = !isBeforeStart;

    // With PassTime 2, time 5 gives 2.5: pass 2, halfway. A complete tween takes the last pass at
    // share 1, since the division would name one pass too many.
    const double passes = PassTime > 0 ? std::max(time, 0.0) / PassTime : 0;
    const auto pass = IsComplete ? Passes - 1 : static_cast<std::int64_t>(passes);
    // A jump over several passes ends just the one it left; a jump back ends none.
    if (pass > _pass) {
        EndPass(runsForwards(_pass), announce);
    }
    _pass = pass;

    const float t = IsComplete ? 1 : static_cast<float>(passes - static_cast<double>(pass));
    Show(ease(runsForwards(pass) ? t : 1 - t), isBeforeStart, announce);
    Updated.Emit();
}

float TweenState::ease(float t) const {
    return EasingCurve.IsEmpty() ? EaseValue(Easing, t) : EasingCurve.Evaluate(t * EasingCurve.EndTime());
}

} // namespace Engine::Detail
