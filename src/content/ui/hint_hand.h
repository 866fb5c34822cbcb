#pragma once

#include "content/ui/theme.h"
#include "engine/ui/ui_builder.h"

namespace Pellbrook::Content {

/// A place that a hand points at: a fixed one, or wherever an object is seen.
struct Spot {
    /// From the middle of the hand's parent; in a hint, that is the middle of the screen.
    Spot(float x = 0, float y = 0) : Offset(x, y) {}
    /// Over an object of the scene or of another canvas, plus an offset in screen pixels.
    Spot(ObjectRef over, Vec2 offset = {}) : Over(over), Offset(offset) {}
    Spot(Builder over, Vec2 offset = {}) : Spot(over.Object(), offset) {}
    Spot(UiBuilder over, Vec2 offset = {}) : Spot(over.Object(), offset) {}

    Spot Shifted(Vec2 by) const { return {Over, Offset + by}; }

    ObjectRef Over;
    Vec2 Offset;
};

enum class Gesture {
    Tap,
    Hold,
    Swipe, ///< A flick along an arrow.
    Drag,  ///< Picks up, carries and puts down.
    Rub,   ///< To and fro, with the finger down.
};

/// The side from which the hand comes to its spot. A hand must not hide the words of what it points at, nor those of
/// a button beside it: where words lie below the spot, it reaches down from above.
enum class Reach {
    FromBelow, ///< Pointing up.
    FromAbove, ///< Pointing down.
};

/// A hand on an overlay that acts out a gesture over and over, from its start whenever it is shown. Taps and holds
/// need no second spot.
UiBuilder HintHand(UiBuilder parent, Gesture gesture, const Spot& from, const Spot& to = {},
                   Reach reach = Reach::FromBelow);

/// How long the hand takes to act out the gesture once.
float GestureSeconds(Gesture gesture);

} // namespace Pellbrook::Content
