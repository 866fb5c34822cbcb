#pragma once

#include "core/game.h"

// The stages of the parking lot, in the lot's own space: x across the screen, z away from the camera, metres. Cars
// start facing +Z.

namespace Pellbrook::Content::Park {

struct CarPlace {
    Vec2 Start; ///< As (x, z).
    Vec2 Spot;
    float SpotYaw = 0;
};

enum class Obstacle {
    Planter,  ///< A raised bed of bushes.
    Cones,    ///< A row of traffic cones along X.
    Barrels,  ///< A row of oil drums along X.
    ParkedCar ///< Someone else's car, left in the way.
};

struct ObstaclePlace {
    Obstacle Kind;
    Vec2 Center;
    Vec2 Size; ///< Along x and z.
};

struct StagePlan {
    std::vector<CarPlace> Cars;
    std::vector<ObstaclePlace> Obstacles;
    std::vector<Vec2> Dollars;
};

/// Each has one to three cars; they grow harder in order.
const std::vector<StagePlan>& Stages();

/// The asphalt, inside its kerbs, as (x, z).
inline const Vec2 AsphaltSize{30, 46};

/// What the player draws on: the whole visible lot, as (x, z) from its middle.
inline const Vec2 DrawingGround{34, 52};

} // namespace Pellbrook::Content::Park
