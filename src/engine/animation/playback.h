#pragma once

#include "engine/animation/clip.h"
#include "engine/tasks/task.h"

namespace Engine {

class Component;

namespace Detail {

struct ClipEvent {
    float NormalizedTime = 0;
    Ref<Owner> Listener;
    std::function<void()> Callback;
};

struct PlaybackState {
    Ref<Component> Player;
    ClipPtr Source;
    double NormalizedTime = 0;
    float Speed = 1;
    float Weight = 0;
    bool IsPlaying = false;
    /// Counts its starts and stops, so that events that were due before one can tell.
    int Run = 0;
    std::vector<ClipEvent> Events;

    bool IsFinished() const { return !Source->IsLooping && NormalizedTime >= 1; }
    void Stop();
};

} // namespace Detail

/// A handle to one clip on one player, the same every time that the player plays that clip. An empty handle, and
/// one whose player is gone, plays nothing.
///
///     co_await _clipPlayer->Play(_push).AtSpeed(2).At(0.1f, this, [this] { press(); });
class Playback {
public:
    Playback() = default;

    explicit operator bool() const { return _state && _state->Player; }

    ClipPtr Source() const { return _state ? _state->Source : nullptr; }

    /// It has been played, and neither stopped nor replaced since. A finished clip still plays its last frame.
    bool IsPlaying() const { return *this && _state->IsPlaying; }

    /// 0 at the start and 1 at the end, where it stays; in a loop it keeps growing. 0 again once it is stopped.
    float NormalizedTime() const { return _state ? static_cast<float>(_state->NormalizedTime) : 0; }
    float Speed() const { return _state ? _state->Speed : 0; }

    /// A negative speed counts as 0.
    Playback AtSpeed(float speed) const;
    /// Jumps there, past the events on the way.
    Playback From(float normalizedTime) const;
    /// Calls back whenever the clip passes a time in 0..1, while `listener` lives and until the clip is stopped,
    /// replaced or restarted.
    Playback At(float normalizedTime, Ref<Owner> listener, std::function<void()> callback) const;

    /// Ends when the clip has played to its end once, or has been stopped or replaced; with `Cancelled` when its
    /// player is destroyed first.
    Task<> AsTask(CancellationToken ct = {}) const;

    bool operator==(const Playback&) const = default;

private:
    friend class ClipMixer;

    explicit Playback(std::shared_ptr<Detail::PlaybackState> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::PlaybackState> _state;
};

} // namespace Engine
