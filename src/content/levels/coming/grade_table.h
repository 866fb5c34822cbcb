#pragma once

#include "core/game.h"

namespace Pellbrook::Coming {
class GasSelector;
}

namespace Pellbrook::Content {

/// Adds the console with the three grade buttons, standing on the forecourt in front of the fuel-grade level's camera.
/// It may stay there through the levels that follow.
Ref<Coming::GasSelector> GradeTable(Builder level);
/// Models what `GradeTable` shows. It touches no scene, and may run on a worker thread.
void ReadyGradeTable();

} // namespace Pellbrook::Content
