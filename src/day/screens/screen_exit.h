#pragma once

#include "core/game.h"

namespace Pellbrook {

/// Fades a screen out, its buttons deaf meanwhile, and switches it off, ready to be shown again.
Task<> FadeOutScreenAsync(ObjectRef screen);

} // namespace Pellbrook
