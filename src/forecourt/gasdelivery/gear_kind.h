#pragma once

namespace Pellbrook::GasDelivery {

/// The lever's two positions.
enum class GearKind { Drive = 0, Back = 1 };

} // namespace Pellbrook::GasDelivery
