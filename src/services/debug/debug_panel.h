#pragma once

#include "engine/host/window_overlay.h"

#include <memory>

namespace Pellbrook {

/// The panel of `DebugOptions`, which F1 or a tap on the window's top left corner opens. Null in a release build.
std::unique_ptr<Engine::WindowOverlay> MakeDebugPanel();

} // namespace Pellbrook
