#pragma once

#include "core/game.h"

namespace Pellbrook {
class UIUpgrade;
namespace Day {
class UIDay;
class UIFReward;
} // namespace Day
} // namespace Pellbrook

// The screens between the levels. Each makes `root` the screen's own object.

namespace Pellbrook::Content {

Ref<Day::UIDay> HomeScreen(Builder root);
Ref<UIUpgrade> UpgradeScreen(Builder root);

/// Brings its own camera and stage, far from the station.
Ref<Day::UIFReward> FreeRewardScreen(Builder root);

} // namespace Pellbrook::Content
