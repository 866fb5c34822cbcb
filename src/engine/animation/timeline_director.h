#pragma once

#include "engine/animation/timeline.h"
#include "engine/reactive/subject.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// What a timeline does at its end.
enum class WrapMode {
    Hold, ///< It goes on showing its last frame, over any clip.
    Loop,
    None, ///< It shows its last frame once, and stops.
};

struct TrackBinding {
    std::string Track;
    ObjectRef Target;
};

struct TimelineDirectorFields {
    TimelinePtr _timeline;
    /// A named track without a living target is skipped.
    std::vector<TrackBinding> _bindings;
    WrapMode _wrapMode = WrapMode::None;
    /// Starts by itself, at its initial time, whenever it is enabled.
    bool _playsByItself = false;
};

/// Plays one timeline in game time. Switching it off stops it without a word.
class TimelineDirector : public Authored<TimelineDirectorFields> {
public:
    /// Raises when the timeline has no track of that name.
    void Bind(const std::string& track, ObjectRef target);

    /// Plays on from its present time.
    void Play() { _isPlaying = true; }
    /// Its time goes back to the initial time; the scene stays as it is.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    /// Shows the present time at once.
    void Evaluate();

    /// Seconds; 0 without a timeline.
    double Duration() const { return _timeline ? _timeline->Duration : 0; }
    WrapMode Wrapping() const { return _wrapMode; }
    double CurrentTime() const { return _time; }
    /// Jumps there, past the markers on the way.
    void SetCurrentTime(double seconds) { _time = std::clamp(seconds, 0.0, Duration()); }

    double InitialTime = 0; ///< Seconds.
    float Speed = 1;

    /// It was playing, and has been stopped or has come to its end.
    const Observable<>& OnStopped() const { return _stopped; }
    /// The name of each marker that playback passes.
    const Observable<std::string>& OnMarker() const { return _markerPassed; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _isPlaying = false; }

    void advance(double seconds);
    void announceMarkers(double from, double to, bool includesEnd);
    ObjectRef targetOf(const TimelineTrack& track) const;

    double _time = 0;
    bool _isPlaying = false;
    Subject<> _stopped;
    Subject<std::string> _markerPassed;
};

} // namespace Engine
