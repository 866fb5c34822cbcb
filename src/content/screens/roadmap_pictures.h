#pragma once

#include "content/ui/icons.h"
#include "core/level/day_data.h"
#include "core/level/game_data.h"
#include "day/screens/ui_roadmap.h"

namespace Pellbrook::Content {

/// The picture of the mini-game that a day brings: that of its last level that is more than a customer's visit to the
/// pump and the till. A day of the pump alone shows the gauge, one that ends at the till shows the till.
JobIcon DayPicture(const DayData& day);

/// The roadmap's pictures, worked out from the day list: node `i` stands for day `i` + 1.
std::array<JobIcon, UIRoadmap::Count> RoadmapPictures(const GameData& list);

} // namespace Pellbrook::Content
