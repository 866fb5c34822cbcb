#pragma once

#include "core/level/level_data_base.h"

namespace Pellbrook {

/// The record of a robbery. The level takes all its settings from its template.
class RobberyData : public LevelDataBase {};

} // namespace Pellbrook
