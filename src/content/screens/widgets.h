#pragma once

#include "content/ui/ui_kit.h"
#include "day/screens/ui_acquired.h"
#include "day/screens/ui_reward_button.h"

namespace Pellbrook::Content {

/// Makes a glossy button, usually one with an ad badge, into a rewarded-ad button with a loading mark.
Ref<UIRewardButton> RewardButton(UiBuilder glossyButton);

/// Adds the coins that burst out and fly to a counter, in the middle of `parent`. Add it after what it flies over.
Ref<UIAcquired> FlyingCoins(UiBuilder parent);

/// Twinkling stars of light at points round the middle of a rectangle.
void Twinkles(UiBuilder parent, std::initializer_list<Vec2> points);

} // namespace Pellbrook::Content
