#pragma once

#include "core/level/day_customize.h"
#include "core/level/day_data.h"

namespace Pellbrook::Visitor {

/// The templates of the vehicles and figures that the day's VIP and visitor arrive with, and of the levels that bring
/// them, to be readied before they arrive.
std::vector<ObjectTemplate> VisitorModelsOf(const DayData& day);

/// The templates of a customer's vehicle and figure, which the levels that serve the day's customer show.
std::vector<ObjectTemplate> CustomerModelsOf(const Day::DayCustomer& customer);

} // namespace Pellbrook::Visitor
