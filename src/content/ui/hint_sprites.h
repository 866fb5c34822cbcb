#pragma once

#include "content/ui/theme.h"
#include "engine/ui/sprite.h"

namespace Pellbrook::Content::Sprites {

/// Where the tip of the hand's finger is, as a pivot.
inline const Vec2 FingerTip{0.37f, 0.96f};
inline const Vec2 FingerTipPointingDown = Vec2(1) - FingerTip;

/// A white glove that points up.
SpritePtr Hand();
/// The same glove turned over, lit from the same side.
SpritePtr HandPointingDown();

/// Points right, and stretches to any length.
SpritePtr Arrow(bool hasTwoHeads = false);

/// The way of a drag, and the ring round its end.
SpritePtr TrailDot();
SpritePtr GoalRing();

} // namespace Pellbrook::Content::Sprites
