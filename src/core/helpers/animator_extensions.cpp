/*
 * Starts an animator state and waits until the current one has played through.
 */
#include "core/helpers/animator_extensions.h"

namespace Pellbrook::AnimatorExtensions {

Task<> PlayAsync(Ref<Animator> animator, std::string stateName, int layer, float normalizedTime, CancellationToken ct) {
    if (layer != 0) {
        Raise("The animator of \"{}\" has no layer {}", animator->Object()->Name, layer);
    }
    animator->Play(stateName, normalizedTime);
    // Without this frame, a finished time left from the former state could end the wait at once.
    co_await NextFrame(ct);
    co_await WaitWhile([animator] { return animator->NormalizedTime() < 1; }, ct);
}

} // namespace Pellbrook::AnimatorExtensions
