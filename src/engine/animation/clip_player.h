#pragma once

#include "engine/animation/clip_mixer.h"

namespace Engine {

/// How long a fade takes when its clip still makes part of the pose.
enum class FadeMode {
    FixedSpeed,    ///< Less time, by that part.
    FixedDuration, ///< The whole time.
};

struct ClipPlayerFields {
    /// Played whenever the player is enabled with nothing else to play.
    ClipPtr _firstClip;
};

/// Plays any clip on its object and those below it.
class ClipPlayer : public Authored<ClipPlayerFields, ClipMixer> {
public:
    /// Replaces what is playing, at once or in a cross-fade. A clip that is under way goes on; a finished one starts
    /// afresh, at speed 1 and without its old events. Raises when there is no clip.
    Playback Play(const ClipPtr& clip, float fadeSeconds = 0, FadeMode mode = FadeMode::FixedSpeed);

private:
    void OnEnable() override;
};

} // namespace Engine
