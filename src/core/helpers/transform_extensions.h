#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"

namespace Pellbrook::TransformExtensions {

/// They go at the end of the frame.
void DestroyChildren(ObjectRef self);

/// Moves and turns `self` to where `dest` is now. `snapping` rounds the position to whole metres all the way.
Tween TweenSync(ObjectRef self, ObjectRef dest, float duration, bool snapping = false);

} // namespace Pellbrook::TransformExtensions
