#pragma once

#include "core/game.h"

namespace Pellbrook::Park {

/// A pick-up on a stage. A car that drives through it makes its customer show a star.
class ParkDollar : public Component {
public:
    static constexpr float TurnDegreesPerSecond = 100;

private:
    void OnUpdate() override;
};

/// Lays the spot's letter flat on the ground, the same way up on every spot.
class ParkPRot : public Component {
public:
    static constexpr Vec3 FlatAngles{90, 0, 90};

private:
    void OnFirstFrame() override;
};

} // namespace Pellbrook::Park
