/*
 * Checks a timeline, puts its cues and markers in order of time and freezes it behind a pointer to
 * const, so that whoever shares it can rely on that order.
 */
#include "engine/animation/timeline.h"

#include "engine/base/error.h"

#include <algorithm>

namespace Engine {

TimelinePtr MakeTimeline(Timeline timeline) {
    // Negated, so that a duration of NaN is refused too.
    if (!(timeline.Duration > 0)) {
        Raise("A timeline needs a duration above 0, not {}", timeline.Duration);
    }
    for (TimelineTrack& track : timeline.Tracks) {
        if (std::ranges::any_of(track.Cues, [](const TimelineCue& cue) { return !cue.Source; })) {
            Raise("The timeline track \"{}\" has a cue without a clip", track.Name);
        }
        std::ranges::sort(track.Cues, {}, &TimelineCue::Start);
    }
    std::ranges::sort(timeline.Markers, {}, &TimelineMarker::Time);
    return std::make_shared<const Timeline>(std::move(timeline));
}

} // namespace Engine
