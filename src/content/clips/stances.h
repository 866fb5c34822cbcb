#pragma once

#include "content/models/people/pose.h"

namespace Pellbrook::Content::Clips {

/// Where a figure is. A seated one has its hips 0.5 above its origin.
enum class Stance { Standing, Car, BigCruiser, Cruiser, NakedBike };

/// At ease: standing, or with both hands on the controls and the eyes on the road.
People::Pose RestPose(Stance stance);

/// Facing the player: straight ahead when standing, and to the left, where the pump is, when seated.
People::Pose AttentivePose(Stance stance);

} // namespace Pellbrook::Content::Clips
