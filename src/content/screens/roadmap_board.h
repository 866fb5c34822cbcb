#pragma once

#include "content/ui/ui_kit.h"

namespace Pellbrook::Content {

inline const Vec2 RoadmapBoardSize{1010, 1330};

/// The point at a share of the way along the roadmap's winding road, from the board's middle.
Vec2 RoadmapPoint(float share);

/// Dresses a rectangle of the board's size as a meadow with that road.
void RoadmapBoard(UiBuilder rect);

} // namespace Pellbrook::Content
