#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

#include <functional>

namespace Engine {

class Canvas;
class RectTransform;

/// What the groups and buttons on and above a rectangle do to it.
struct InheritedLook {
    Color Tint;
    Mat4 Squash{1}; ///< Applied in the world, for the eye only: a pressed button keeps its size under the finger.
    bool IsGreyed = false;
    bool BlocksPointer = true;
};

/// Visits the active rectangles of a canvas in drawing order, leaving out those of canvases below it.
void WalkCanvas(const Canvas& canvas, const std::function<void(const RectTransform&, const InheritedLook&)>& visit);

/// The last of the rectangles that `WalkCanvas` visits with `BlocksPointer` for which `catches` holds, the one drawn
/// on top; nothing when there is none. It looks from the top down and stops at the first that catches.
const RectTransform* TopCatchingRectangle(const Canvas& canvas,
                                          const std::function<bool(const RectTransform&)>& catches);

/// Visits every rectangle of a canvas that may be drawn, shown or hidden, faded out or not: all but those scaled to
/// nothing, whose size is not yet known.
void WalkCanvasWhole(const Canvas& canvas,
                     const std::function<void(const RectTransform&, const InheritedLook&)>& visit);

} // namespace Engine
