#pragma once

#include "core/game.h"
#include "engine/ui/ui_builder.h"

namespace Pellbrook::Refueling {
class RefuelingMeter;
}

namespace Pellbrook::Content {

/// Adds the half-circle gauge to an overlay. It waits above the screen.
Ref<Refueling::RefuelingMeter> FuelGauge(UiBuilder screen);

} // namespace Pellbrook::Content
