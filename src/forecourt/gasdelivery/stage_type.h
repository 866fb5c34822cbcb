#pragma once

namespace Pellbrook::GasDelivery {

/// The courses of the fuel delivery, in the order of the level's stage list.
enum class StageType { Stage1 = 0, Stage2 = 1, Stage3 = 2 };

inline constexpr int StageCount = 3;

} // namespace Pellbrook::GasDelivery
