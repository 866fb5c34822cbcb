#pragma once

#include "core/game.h"
#include "engine/animation/clip_player.h"

namespace Pellbrook {

/// A clip with the way in which it is to be played.
struct ClipTransition {
    ClipPtr Source;
    float FadeSeconds = 0.25f;
    float Speed = 1;
};

/// Each plays on subscription, and gives one value when the clip has ended. Disposing leaves the clip playing.
namespace ClipPlayerExtensions {

Observable<> PlayAsync(Ref<ClipPlayer> player, ClipPtr clip, float fadeDuration = 0,
                       FadeMode mode = FadeMode::FixedSpeed);

Observable<> PlayAsync(Ref<ClipPlayer> player, const Playback& state, float fadeDuration = 0,
                       FadeMode mode = FadeMode::FixedSpeed);

/// With the transition's own fade, unless another is given.
Observable<> PlayAsync(Ref<ClipPlayer> player, ClipTransition transition, std::optional<float> fadeDuration = {},
                       FadeMode mode = FadeMode::FixedSpeed);

} // namespace ClipPlayerExtensions
} // namespace Pellbrook
