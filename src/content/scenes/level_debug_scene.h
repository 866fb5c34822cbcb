#pragma once

#include "core/level/level_data_base.h"

namespace Pellbrook::Content {

/// Registers the scene in which `level` runs alone at the station, and gives its name.
std::string RegisterLevelDebugScene(LevelDataPtr level);

} // namespace Pellbrook::Content
