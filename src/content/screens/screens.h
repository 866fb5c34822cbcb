#pragma once

#include "core/game.h"

namespace Pellbrook {
class UISetting;
class UIVipCustomer;
} // namespace Pellbrook

namespace Pellbrook::Content {

/// Puts the five screens of `UIManager` into the asset catalogue.
void RegisterScreens();

void DescribeResultScreen(Builder root);
void DescribeLevelFailedScreen(Builder root);
void DescribeRoadmapScreen(Builder root);

// Each makes the object an overlay of its own, which starts hidden.
Ref<UIVipCustomer> VipOfferScreen(Builder object);
Ref<UISetting> SettingsScreen(Builder object);

} // namespace Pellbrook::Content
