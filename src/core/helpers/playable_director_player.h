#pragma once

#include "core/game.h"
#include "engine/animation/timeline_director.h"

namespace Pellbrook {

struct PlayableDirectorPlayerFields {
    Ref<TimelineDirector> _director;
    float _initialTime = 0; ///< Seconds; where a stopped player starts.
    float _timeScale = 1;
};

/// Gives a timeline director the manners of a tween: play, pause, kill, complete, and an event for each.
class PlayableDirectorPlayer : public Authored<PlayableDirectorPlayerFields> {
public:
    enum class PlayState { Stopped, Playing, Paused };

    /// Starts at the initial time when stopped, and resumes when paused.
    void Play();
    void Pause();
    /// Stops where it is, or with `complete` at its end; a looping timeline has no end to go to.
    void Kill(bool complete = false);
    /// Jumps to the end and stops, unless it is stopped or loops.
    void Complete();

    bool IsStopped() const { return _state == PlayState::Stopped; }
    bool IsPlaying() const { return _state == PlayState::Playing; }
    bool IsPaused() const { return _state == PlayState::Paused; }
    /// Wraps of a looping timeline; otherwise 1 after a completion.
    int CompletedLoops() const { return _completedLoops; }

    // Negative values count as 0.
    float InitialTime() const { return _initialTime; }
    void SetInitialTime(float seconds);
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale);

    /// Setting a time shows it at once, and turns a stopped player into a paused one.
    double CurrentTime() const { return _director->CurrentTime(); }
    void SetCurrentTime(double seconds);
    /// 0 on a timeline without duration.
    double NormalizedTime() const;
    void SetNormalizedTime(double share) { SetCurrentTime(Duration() * share); }

    double Duration() const { return _director->Duration(); }
    WrapMode ExtrapolationMode() const { return _director->Wrapping(); }
    const Ref<TimelineDirector>& Director() const { return _director; }

    const Observable<>& OnStartAsObservable() const { return _start; }
    const Observable<>& OnPlayAsObservable() const { return _play; }
    const Observable<>& OnPauseAsObservable() const { return _pause; }
    const Observable<>& OnStepCompleteAsObservable() const { return _stepComplete; }
    const Observable<>& OnCompleteAsObservable() const { return _complete; }
    const Observable<>& OnKillAsObservable() const { return _kill; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    bool isLooping() const { return ExtrapolationMode() == WrapMode::Loop; }
    void stopInPlace();
    void stopAtEnd();
    void reachEnd();
    void watchProgress();

    PlayState _state = PlayState::Stopped;
    int _completedLoops = 0;
    double _previousTime = 0;
    Subject<> _start;
    Subject<> _play;
    Subject<> _pause;
    Subject<> _stepComplete;
    Subject<> _complete;
    Subject<> _kill;
};

} // namespace Pellbrook
