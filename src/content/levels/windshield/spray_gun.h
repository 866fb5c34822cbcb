#pragma once

#include "core/game.h"

namespace Pellbrook::Content {

/// The tip of the spray gun's lance, from the gun's origin, along its +Z.
inline constexpr float LanceTip = 0.36f;

/// Shows the station's hand-held washing gun on `gun`: a pistol grip under the finger's point, a lance along +Z, and
/// a length of hose hanging from the grip.
void SprayGun(Builder gun);

} // namespace Pellbrook::Content
