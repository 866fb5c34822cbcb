/*
 * Turns the playing of a clip into a stream that emits once at the end and then completes. The
 * overloads hand over a function that starts the clip, so nothing plays before a subscription, and
 * each subscription starts it anew.
 */
#include "core/helpers/clip_player_extensions.h"

namespace Pellbrook::ClipPlayerExtensions {
namespace {

Task<> reportEnd(Playback playback, Observer<> observer) {
    co_await playback;
    observer.Emit();
    observer.Complete();
}

Observable<> untilEnded(std::function<Playback()> play) {
    return Observable<>([play = std::move(play)](const Observer<>& observer) {
        const OwnerScope scope(observer.Link.OwnedBy());
        const Task<> stepping = reportEnd(play(), observer);
        // Cancelling ends the wait, so a disposed subscription gets no late value.
        observer.Link.OnDispose([stepping] { stepping.Cancel(); });
    });
}

} // namespace

Observable<> PlayAsync(Ref<ClipPlayer> player, ClipPtr clip, float fadeDuration, FadeMode mode) {
    return untilEnded([=] { return player->Play(clip, fadeDuration, mode); });
}

Observable<> PlayAsync(Ref<ClipPlayer> player, const Playback& state, float fadeDuration, FadeMode mode) {
    // Takes only the clip from `state`, not its speed or position.
    return PlayAsync(player, state.Source(), fadeDuration, mode);
}

Observable<> PlayAsync(Ref<ClipPlayer> player, ClipTransition transition, std::optional<float> fadeDuration,
                       FadeMode mode) {
    // A given 0 counts as a fade; only an absent value falls back to the transition's.
    const float fade = fadeDuration.value_or(transition.FadeSeconds);
    return untilEnded([=] { return player->Play(transition.Source, fade, mode).AtSpeed(transition.Speed); });
}

} // namespace Pellbrook::ClipPlayerExtensions
