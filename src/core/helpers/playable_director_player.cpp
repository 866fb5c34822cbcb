/*
 * Runs a timeline director through the stopped, playing and paused states and emits an event at
 * each step. The state changes before the director is told to stop, because the handler subscribed
 * in `OnFirstFrame` takes a stop while `Playing` for the natural end. Timelines that hold or loop
 * are checked at the end of update instead, against the duration or `_previousTime`.
 */
#include "core/helpers/playable_director_player.h"

#include "engine/runtime/frame.h"

#include <limits>

namespace Pellbrook {
namespace {

// NaN fails the comparison and becomes 0, and infinity becomes the largest finite float.
float notNegative(float value) {
    return value > 0 ? std::min(value, std::numeric_limits<float>::max()) : 0;
}

} // namespace

void PlayableDirectorPlayer::Play() {
    if (IsPlaying()) {
        return;
    }
    // Read before the state changes. A resume keeps its time and loop count, and emits only
    // `_play`.
    const bool isFreshStart = IsStopped();
    if (isFreshStart) {
        _completedLoops = 0;
        _director->SetCurrentTime(_initialTime);
    }
    _director->Evaluate();
    _previousTime = CurrentTime();
    _state = PlayState::Playing;
    _director->Play();
    SetTimeScale(_timeScale);
    if (isFreshStart) {
        _start.Emit();
    }
    _play.Emit();
}

void PlayableDirectorPlayer::Pause() {
    if (IsPlaying()) {
        _state = PlayState::Paused;
        stopInPlace();
        _pause.Emit();
    }
}

void PlayableDirectorPlayer::Kill(bool complete) {
    if (IsStopped()) {
        return;
    }
    _state = PlayState::Stopped;
    // A looping timeline takes the other branch even with `complete`, so it emits `_kill` without
    // `_complete`.
    if (complete && !isLooping()) {
        stopAtEnd();
        _completedLoops = 1;
        _complete.Emit();
    } else {
        stopInPlace();
    }
    _kill.Emit();
}

void PlayableDirectorPlayer::Complete() {
    if (!isLooping()) {
        Kill(true);
    }
}

void PlayableDirectorPlayer::SetInitialTime(float seconds) {
    _initialTime = notNegative(seconds);
    _director->InitialTime = _initialTime;
}

void PlayableDirectorPlayer::SetTimeScale(float scale) {
    _timeScale = notNegative(scale);
    _director->Speed = _timeScale;
}

void PlayableDirectorPlayer::SetCurrentTime(double seconds) {
    if (!std::isfinite(seconds)) {
        Raise("A timeline cannot go to the time {}", seconds);
    }
    if (isLooping() && Duration() > 0) {
        constexpr double MostLoops = std::numeric_limits<int>::max();
        // With a duration of 4, going to 10 gives 2 loops and the time 2. The clamp comes first
        // because casting a double beyond the range of int is undefined.
        _completedLoops = static_cast<int>(std::clamp(seconds / Duration(), -MostLoops, MostLoops));
        seconds = std::fmod(seconds, Duration());
    }
    _director->SetCurrentTime(seconds);
    _director->Evaluate();
    // Keeps `watchProgress` from counting a jump backwards as a wrap.
    _previousTime = CurrentTime();
    if (IsStopped()) {
        if (ExtrapolationMode() == WrapMode::Hold) {
            stopInPlace();
        }
        // Paused, so that `Play` goes on from here and not from the initial time.
        _state = PlayState::Paused;
    }
}

double PlayableDirectorPlayer::NormalizedTime() const {
    return Duration() > 0 ? CurrentTime() / Duration() : 0;
}

void PlayableDirectorPlayer::OnCreate() {
    SetInitialTime(_initialTime);
    SetTimeScale(_timeScale);
}

void PlayableDirectorPlayer::OnFirstFrame() {
    if (IsStopped() && _director->IsPlaying()) {
        _state = PlayState::Playing;
        _start.Emit();
        _play.Emit();
    }
    _director->OnStopped().Subscribe(this, [this] {
        if (IsPlaying() && Object()->IsActiveInHierarchy()) {
            reachEnd();
        }
    });
    Frame::On(FramePhase::Tasks).Subscribe(this, [this] { _previousTime = _director ? CurrentTime() : 0; });
    Frame::On(FramePhase::EndOfUpdate).Subscribe(this, [this] { watchProgress(); });
}

void PlayableDirectorPlayer::OnDestroy() {
    for (const Subject<>* event : {&_start, &_play, &_pause, &_stepComplete, &_complete, &_kill}) {
        event->Complete();
    }
}

void PlayableDirectorPlayer::stopInPlace() {
    const double time = CurrentTime();
    _director->Stop();
    _director->SetCurrentTime(time);
}

void PlayableDirectorPlayer::stopAtEnd() {
    _director->Stop();
    _director->SetCurrentTime(Duration());
    _director->Evaluate();
}

void PlayableDirectorPlayer::reachEnd() {
    _completedLoops = 1;
    _state = PlayState::Stopped;
    _stepComplete.Emit();
    _complete.Emit();
    _kill.Emit();
}

/// A director that holds or loops never stops by itself, so its time has to be watched.
void PlayableDirectorPlayer::watchProgress() {
    if (!_director || !_director->IsPlaying()) {
        return;
    }
    // A fall in time means a wrap, such as from 3.9 to 0.1 on a timeline of 4 seconds.
    if (isLooping() && CurrentTime() < _previousTime) {
        ++_completedLoops;
        _stepComplete.Emit();
    } else if (ExtrapolationMode() == WrapMode::Hold && CurrentTime() >= Duration() && !IsStopped()) {
        // This sets the state to `Stopped`, so a director that still holds its end is not reported
        // again next frame.
        reachEnd();
    }
}

} // namespace Pellbrook
