/*
 * Turns tweens into observables. One function hooks the tween's completion callback, while the
 * other plays the tween on subscription and settles it through `cancel` when the subscription is
 * disposed.
 */
#include "core/helpers/tween_extensions.h"

namespace Pellbrook {
namespace {

void cancel(const Tween& tween, TweenCancelBehaviour behaviour) {
    switch (behaviour) {
    case TweenCancelBehaviour::Kill:
        tween.Kill();
        break;
    case TweenCancelBehaviour::KillWithCompleteCallback:
        // Completed first, since a killed tween has nothing left to complete.
        tween.Complete();
        tween.Kill();
        break;
    case TweenCancelBehaviour::Complete:
        tween.Complete();
        break;
    case TweenCancelBehaviour::CompleteWithSequenceCallback:
        tween.Complete(NestedCalls::Make);
        break;
    }
}

} // namespace

Observable<> TweenExtensions::OnCompleteAsObservable(Tween tween) {
    return Observable<>([tween](const Observer<>& observer) {
        const auto finish = [observer] {
            observer.Emit();
            observer.Complete();
        };
        if (tween.IsAlive() && !tween.IsComplete()) {
            tween.OnComplete(observer.Link.OwnedBy(), finish);
        } else {
            // A finished or dead tween would not call back any more, so the observer is served
            // directly.
            finish();
        }
    });
}

Observable<> TweenExtensions::PlayAsync(Tween tween, TweenCancelBehaviour tweenCancelBehaviour) {
    // Checked on the call itself, so a bad value raises before anything is subscribed or played.
    if (tweenCancelBehaviour < TweenCancelBehaviour::Kill ||
        tweenCancelBehaviour > TweenCancelBehaviour::CompleteWithSequenceCallback) {
        Raise("tweenCancelBehaviour {} is not supported", EnumName(tweenCancelBehaviour));
    }
    return Observable<>([tween, tweenCancelBehaviour](const Observer<>& observer) {
        // The empty last handler keeps the stream open after the value; the kill below ends it.
        tween.Completed().First().Attach({observer.Link.Child(), observer.OnValue, {}});
        tween.Killed().Attach({observer.Link.Child(), [](Unit) {}, [observer] { observer.Complete(); }});
        // Played after both subscriptions, so that an immediate completion is not missed.
        tween.Play();
        observer.Link.OnDispose([tween, tweenCancelBehaviour] { cancel(tween, tweenCancelBehaviour); });
    });
}

} // namespace Pellbrook
