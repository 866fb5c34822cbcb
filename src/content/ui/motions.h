#pragma once

#include "content/ui/theme.h"
#include "engine/animation/clip.h"
#include "engine/ui/ui_builder.h"

// Motions that a rectangle makes by itself whenever it is shown. Each gives the rectangle back. Give a rectangle only
// one that changes its scale, and none if the rules tween that: use a child instead.

namespace Pellbrook::Content {

/// Springs up from nothing.
UiBuilder PopsIn(UiBuilder rect, float delay = 0);
/// Fades in with all that is below it.
UiBuilder FadesIn(UiBuilder rect, float delay = 0);
/// Swells and shrinks for ever, to draw the eye.
UiBuilder Pulses(UiBuilder rect, float swell = 0.06f);
/// Rocks from side to side for ever.
UiBuilder Sways(UiBuilder rect, float degrees = 5);
/// Turns clockwise for ever.
UiBuilder Spins(UiBuilder rect, float secondsPerTurn);

/// Clips for the animator of a screen, which scale the object of that name.
ClipPtr PopInClip(const std::string& target);
ClipPtr PopOutClip(const std::string& target);

} // namespace Pellbrook::Content
