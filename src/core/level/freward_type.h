#pragma once

namespace Pellbrook::FReward {

/// A feature that the free-reward screen offers. Save files hold these numbers.
enum class FRewardType { None = 0, ConvenienceStore = 1, CarWash = 2, DeepClean = 3, ChangeTire = 4, RepairCar = 5 };

} // namespace Pellbrook::FReward
