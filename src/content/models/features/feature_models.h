#pragma once

#include "core/game.h"
#include "core/level/freward_type.h"

namespace Pellbrook::Content::Features {

inline constexpr float PlinthRadius = 6.4f;

/// Shows a feature of the station as a little scene on a round plinth, whose top is at y = 0. It faces +Z.
void BuildDiorama(Builder root, FReward::FRewardType feature);

} // namespace Pellbrook::Content::Features
