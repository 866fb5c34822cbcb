#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"

namespace Pellbrook {

/// What becomes of a tween when the subscription to its `PlayAsync` ends.
enum class TweenCancelBehaviour { Kill, KillWithCompleteCallback, Complete, CompleteWithSequenceCallback };

namespace TweenExtensions {

/// One value when the tween completes; at once when it is complete or dead. Subscribing replaces the tween's
/// completion callback.
Observable<> OnCompleteAsObservable(Tween tween);

/// Plays the tween on subscription, gives one value when it completes, and ends when it is killed.
Observable<> PlayAsync(Tween tween, TweenCancelBehaviour tweenCancelBehaviour = TweenCancelBehaviour::Kill);

} // namespace TweenExtensions
} // namespace Pellbrook
