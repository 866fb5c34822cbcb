#pragma once

#include "content/clips/acting.h"

#include <functional>

namespace Pellbrook::Content::Clips {

/// Metres a second at which the feet do not slip.
inline constexpr float WalkSpeed = 1.0f;
inline constexpr float RunSpeed = 2.6f;

ClipPtr Walk();
ClipPtr Run();

/// The walk of a figure whose upper body does something else: `style` changes each of its poses.
ClipPtr WalkAs(std::string name, const std::function<Pose(const Pose&)>& style);
ClipPtr RunAs(std::string name, const std::function<Pose(const Pose&)>& style);

/// For the visitor on foot, whose rig is enlarged 1.6 times: these bring the figure back to the size of the staff.
ClipPtr VisitorWalk();
ClipPtr VisitorTalk();

/// A staff member holds a hose in both hands, and feels the fuel run. Loops.
ClipPtr HoldHose();

} // namespace Pellbrook::Content::Clips
