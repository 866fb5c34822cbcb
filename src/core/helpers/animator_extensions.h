#pragma once

#include "core/game.h"
#include "engine/animation/animator.h"

namespace Pellbrook::AnimatorExtensions {

/// Plays a state, and ends when whatever state is current has played once. A cancellation leaves the animator alone.
/// Animators have the one layer 0.
Task<> PlayAsync(Ref<Animator> animator, std::string stateName, int layer = 0, float normalizedTime = 0,
                 CancellationToken ct = {});

} // namespace Pellbrook::AnimatorExtensions
