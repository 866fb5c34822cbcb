#pragma once

#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"

namespace Engine::Detail {

/// Which completions a jump in time announces.
enum class Announce { None, Own, All };

/// The clock and the life of one tween; what it moves is up to the derived class.
class TweenState : public Attachment, public std::enable_shared_from_this<TweenState> {
public:
    /// Hands it to the frame loop. It is born dead when `owner` has ended.
    void Launch(Ref<Owner> owner);
    static void KillAllOf(Ref<Owner> owner);

    /// Seconds, with its delay and all its passes; infinite when it is endless.
    double TotalTime() const;

    void Advance(float seconds);
    /// Shows it `time` seconds after its launch. Any negative time lies before even a tween of no length.
    void Seek(double time, Announce announce);
    void Kill();

    /// Lets go of what a dead tween has captured. Never called while one of its callbacks runs.
    virtual void Release() {}

    Ref<Owner> OwnedBy;
    double PassTime = 0;
    double Delay = 0;
    int Passes = 1;
    LoopMode Looping = LoopMode::Restart;
    Ease Easing = Ease::OutQuad;
    Curve EasingCurve;
    bool IsRelative = false;
    bool IsReusable = false;
    bool IsNested = false;

    bool IsAlive = false;
    bool IsPaused = false;
    bool IsBackwards = false;
    bool IsComplete = false;

    Subject<> Updated;
    Subject<> Completed;
    Subject<> Killed;
    Subscription UpdateCallback;
    Subscription CompleteCallback;

protected:
    /// Shows one pass at an eased share of its way.
    virtual void Show(float share, bool isBeforeStart, Announce announce) = 0;
    /// A pass has ended and another begins.
    virtual void EndPass(bool /*wasForwards*/, Announce /*announce*/) {}
    virtual void OnKilled() {}

private:
    void OnOwnerEnded() override { Kill(); }
    void showAt(double time, Announce announce);
    bool runsForwards(std::int64_t pass) const { return Looping == LoopMode::Restart || pass % 2 == 0; }
    float ease(float t) const;

    double _time = 0;
    std::int64_t _pass = 0;
    bool _isUnderWay = false;
};

} // namespace Engine::Detail
