#pragma once

namespace Pellbrook::ChangeTire {

/// The car models of the tyre change.
enum class CarKind { Medium, Muscle, Police, Sedan, Taxi };

/// The size of both wheels on that car, as a factor of the largest.
float WheelScale(CarKind kind);

} // namespace Pellbrook::ChangeTire
