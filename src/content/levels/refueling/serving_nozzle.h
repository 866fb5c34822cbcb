#pragma once

#include "core/game.h"

namespace Pellbrook::Content {

/// Adds the refuelling level's own nozzle, and opens `filler`. The nozzle sits in the filler whenever none that was
/// handed on does, and goes back to the pump when the filler is switched off.
void ServingNozzle(Builder level, ObjectRef filler);

} // namespace Pellbrook::Content
