#pragma once

#include "content/ui/ui_kit.h"
#include "day/screens/ui_complete_common_gauge.h"

namespace Pellbrook::Content {

/// Adds the result screen's dial, about 950 wide, whose needle turns about `hub` and which rises 640 above that.
Ref<UICompleteCommonGauge> MultiplierGauge(UiBuilder parent, Vec2 hub);

} // namespace Pellbrook::Content
