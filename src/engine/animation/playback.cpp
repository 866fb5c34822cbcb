/*
 * Handles work on state shared with the mixer, so a change through one copy shows in all. The
 * setters return the handle for chaining and do nothing once its player is gone, while a wait
 * checks the same state after each update.
 */
#include "engine/animation/playback.h"

#include "engine/tasks/waits.h"

namespace Engine {
namespace {

Task<> untilEnded(Playback playback, CancellationToken ct) {
    while (playback.IsPlaying() && playback.NormalizedTime() < 1) {
        co_await EndOfUpdate(ct);
        // The player may have been destroyed during the wait; this tells that apart from a clip
        // that was stopped or replaced.
        if (!playback) {
            throw Cancelled();
        }
    }
}

} // namespace

void Detail::PlaybackState::Stop() {
    IsPlaying = false;
    NormalizedTime = 0;
    Speed = 1;
    Weight = 0;
    Events.clear();
    // Events already collected for this step compare this count, and are dropped when it has
    // changed.
    ++Run;
}

Playback Playback::AtSpeed(float speed) const {
    if (*this) {
        _state->Speed = std::max(speed, 0.0f);
    }
    return *this;
}

Playback Playback::From(float normalizedTime) const {
    if (*this) {
        // Just short of the end, so that the next step still shows the last frame.
        const float last = _state->Source->IsLooping ? std::numeric_limits<float>::max() : std::nextafter(1.0f, 0.0f);
        _state->NormalizedTime = std::clamp(normalizedTime, 0.0f, last);
    }
    return *this;
}

Playback Playback::At(float normalizedTime, Ref<Owner> listener, std::function<void()> callback) const {
    if (IsPlaying() && callback) {
        auto& events = _state->Events;
        // Keeps events sorted by time, and those at the same time in the order they were added.
        const auto later = std::ranges::upper_bound(events, normalizedTime, {}, &Detail::ClipEvent::NormalizedTime);
        events.insert(later, {normalizedTime, listener, std::move(callback)});
    }
    return *this;
}

Task<> Playback::AsTask(CancellationToken ct) const {
    return untilEnded(*this, std::move(ct));
}

} // namespace Engine
