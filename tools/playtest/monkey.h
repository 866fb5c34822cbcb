#pragma once

#include "core/game.h"

namespace Pellbrook::Playtest {

/// Taps, double taps, flicks within one frame, holds and drags all over the screen, until it is cancelled.
Task<> MonkeyAsync();

} // namespace Pellbrook::Playtest
