#pragma once

#include "content/levels/delivery/course_kit.h"
#include "content/models/props/scenery.h"

namespace Pellbrook::Content {

/// How high the walls and obstacles of a course stand: above the tanker's bumpers.
inline constexpr float BarrierHeight = 1.4f;

/// Everything of a course that never moves, in the course's own space.
Props::Scenery CourseScenery(const CourseLayout& layout);

} // namespace Pellbrook::Content
