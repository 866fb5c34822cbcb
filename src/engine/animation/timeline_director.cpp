/*
 * Turns play time into poses and marker events. In the timelines phase of a frame, a playing, live
 * director moves its time on, shows its tracks on the rigs of their targets and then announces the
 * markers it passed. The pose comes first, so a marker's listener finds the scene at the new time.
 */
#include "engine/animation/timeline_director.h"

#include "engine/animation/rig.h"
#include "engine/math/scalar.h"
#include "engine/runtime/frame.h"
#include "engine/runtime/time_tolerance.h"

namespace Engine {
namespace {

/// Every cue of the track, so that what only the others key is at rest. The first also stands for the time before it.
std::vector<ClipLayer> layersAt(const TimelineTrack& track, float time) {
    std::vector<ClipLayer> layers;
    for (const TimelineCue& cue : track.Cues) {
        const float elapsed = time - cue.Start;
        float weight = elapsed < 0 ? 0 : 1;
        if (layers.empty()) {
            weight = 1;
        } else if (cue.FadeSeconds > 0) {
            weight = Clamp01(elapsed / cue.FadeSeconds);
        }
        // A cue takes its share from all before it, so the weights still add up to 1: halfway
        // through a fade, a lone {1} becomes {0.5, 0.5}.
        for (ClipLayer& earlier : layers) {
            earlier.Weight *= 1 - weight;
        }
        layers.push_back({cue.Source, std::max(elapsed, 0.0f) * cue.Speed, weight});
    }
    return layers;
}

} // namespace

void TimelineDirector::Bind(const std::string& track, ObjectRef target) {
    if (!_timeline || std::ranges::count(_timeline->Tracks, track, &TimelineTrack::Name) == 0) {
        Raise("The timeline of \"{}\" has no track \"{}\"", Object()->Name, track);
    }
    std::erase_if(_bindings, [&](const TrackBinding& binding) { return binding.Track == track; });
    _bindings.push_back({track, target});
}

void TimelineDirector::Stop() {
    SetCurrentTime(InitialTime);
    // The flag is cleared before the event, so a listener may call Play again, and stopping twice
    // emits once.
    if (std::exchange(_isPlaying, false)) {
        _stopped.Emit();
    }
}

void TimelineDirector::Evaluate() {
    if (!_timeline) {
        return;
    }
    for (const TimelineTrack& track : _timeline->Tracks) {
        if (const ObjectRef target = targetOf(track)) {
            Rig::Of(target)->Show(layersAt(track, static_cast<float>(_time)));
        }
    }
}

void TimelineDirector::OnCreate() {
    Frame::On(FramePhase::Timelines).Subscribe(this, [this] {
        if (_isPlaying && IsLive()) {
            // A negative speed counts as 0: time stands still.
            advance(static_cast<double>(Time::Delta()) * std::max(Speed, 0.0f));
        }
    });
}

void TimelineDirector::OnEnable() {
    if (_playsByItself) {
        SetCurrentTime(InitialTime);
        Play();
        Evaluate();
    }
}

void TimelineDirector::advance(double seconds) {
    const double from = _time;
    const double duration = Duration();
    const bool isAtEnd = from + seconds >= duration - TimeTolerance;
    const bool wraps = isAtEnd && _wrapMode == WrapMode::Loop && duration > 0;
    const double to = isAtEnd ? duration : from + seconds;
    // Within the tolerance below the end, fmod alone would give nearly the whole duration; raised
    // to the duration first, it gives 0. With a duration of 3, a step from 2.75 by 0.5 wraps to
    // 0.25.
    const double wrapped = wraps ? std::fmod(std::max(from + seconds, duration), duration) : 0;

    // Set before the events, so that a listener's jump is not overwritten.
    _time = wraps ? wrapped : to;
    Evaluate();
    // A director that holds its end starts from the duration, so a marker there is not announced
    // again.
    announceMarkers(from, to, isAtEnd && from < duration);
    // Without a wrap this range is empty.
    announceMarkers(0, wrapped, false);
    // A marker's listener may have sent it elsewhere.
    if (_wrapMode == WrapMode::None && _isPlaying && _time >= duration) {
        Stop();
    }
}

void TimelineDirector::announceMarkers(double from, double to, bool includesEnd) {
    if (!_timeline) {
        return;
    }
    for (const TimelineMarker& marker : _timeline->Markers) {
        // The end is left out because the next step starts with it.
        if (marker.Time >= from && (marker.Time < to || (includesEnd && marker.Time == to))) {
            _markerPassed.Emit(marker.Name);
        }
    }
}

ObjectRef TimelineDirector::targetOf(const TimelineTrack& track) const {
    const auto binding = std::ranges::find(_bindings, track.Name, &TrackBinding::Track);
    if (binding != _bindings.end()) {
        return binding->Target;
    }
    return track.Name.empty() ? Object() : ObjectRef();
}

} // namespace Engine
