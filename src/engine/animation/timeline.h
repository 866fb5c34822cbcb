#pragma once

#include "engine/animation/clip.h"

namespace Engine {

/// A clip on a track. It plays until the next one starts: over and over when it loops, else it holds its last frame.
struct TimelineCue {
    float Start = 0; ///< Seconds.
    ClipPtr Source;
    float FadeSeconds = 0; ///< From the cue before.
    float Speed = 1;
};

/// Clips for one object, in the order of their starts. The director binds the name to the object; a track without a
/// name plays on the director's own. Props are moved, and objects and virtual cameras switched, by the keys of a clip.
struct TimelineTrack {
    std::string Name;
    std::vector<TimelineCue> Cues;
};

/// Announced when playback passes it.
struct TimelineMarker {
    float Time = 0; ///< Seconds.
    std::string Name;
};

/// A staged scene.
///
///     MakeTimeline({.Duration = 3,
///                   .Tracks = {{"", {{0, WayAndCameraCuts()}}}, {"Customer", {{0, Walk()}, {2, Reach(), 0.25f}}}},
///                   .Markers = {{2.4f, "Pick"}}});
struct Timeline {
    float Duration = 0; ///< Seconds.
    std::vector<TimelineTrack> Tracks;
    std::vector<TimelineMarker> Markers;
};

using TimelinePtr = std::shared_ptr<const Timeline>;

/// Puts cues and markers in order. Raises when it has no duration, or a cue has no clip.
TimelinePtr MakeTimeline(Timeline timeline);

} // namespace Engine
