/*
 * Turns a fade mode into the fade speed that the mixer works with.
 */
#include "engine/animation/clip_player.h"

namespace Engine {

Playback ClipPlayer::Play(const ClipPtr& clip, float fadeSeconds, FadeMode mode) {
    const float missingWeight = 1 - WeightOf(clip);
    // At weight 0.75 a fade of 0.2 becomes 0.8, so the missing 0.25 takes 0.2 seconds.
    const bool isStretched = mode == FadeMode::FixedDuration && missingWeight > 0;
    return Start(clip, isStretched ? fadeSeconds / missingWeight : fadeSeconds);
}

void ClipPlayer::OnEnable() {
    if (_firstClip && !Current()) {
        Play(_firstClip);
    }
}

} // namespace Engine
