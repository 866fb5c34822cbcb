#pragma once

#include "core/level/level_data_base.h"

namespace Pellbrook {

/// The record of a nozzle level. It has no fields of its own.
class NozzleData : public LevelDataBase {};

} // namespace Pellbrook
