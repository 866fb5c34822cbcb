#pragma once

#include "core/game.h"

namespace Pellbrook::GasDelivery {
class CarController;
}

namespace Pellbrook::Content {

/// The fuel tanker as a vehicle: a five-tonne body on six sprung wheels, steered at the front and driven at the back,
/// with brake lamps that light up while it brakes. Its driving object is `parent`'s new child "Tanker".
Ref<GasDelivery::CarController> TankerRig(Builder parent);

} // namespace Pellbrook::Content
