#pragma once

#include "core/level/day_data.h"

namespace Pellbrook::Visitor {

/// The templates of the vehicles and figures that the day's VIP and visitor arrive with, to be readied before they
/// arrive.
std::vector<ObjectTemplate> VisitorModelsOf(const DayData& day);

} // namespace Pellbrook::Visitor
