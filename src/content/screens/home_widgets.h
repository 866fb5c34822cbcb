#pragma once

#include "content/ui/theme.h"
#include "engine/animation/animator.h"
#include "engine/ui/ui_builder.h"

// What the home screen and the upgrade screen share.

namespace Pellbrook::Day {
class UICoinUpdater;
}

namespace Pellbrook::Content {

/// From the top edge to the middle of what stands along it.
inline constexpr float TopBarDepth = 96;

/// The balance in a pill on the top bar, with the income beneath it. `right` is its distance from the right edge.
Ref<Day::UICoinUpdater> CoinCounter(UiBuilder frame, float right);

/// A part of a screen that comes in over one of its edges.
struct SlidingPart {
    std::string Name;
    float Away = 0; ///< How far up it goes to be out of sight; negative for down.
    float Delay = 0;
};

/// Gives the screen an animator whose states "Show" and "Hide" slide those of its descendants in and out. Each must
/// fill its parent.
Ref<Animator> SlidesInAndOut(UiBuilder screen, const std::vector<SlidingPart>& parts);

} // namespace Pellbrook::Content
