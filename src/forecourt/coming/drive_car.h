#pragma once

#include "core/game.h"

namespace Pellbrook::Coming {

struct DriveCarFields {
    ObjectRef _refueling;
};

/// Tells where a car is filled.
class DriveCar : public Authored<DriveCarFields> {
public:
    /// In the world.
    Vec3 RefuelingPoint() const { return _refueling->Position(); }
};

} // namespace Pellbrook::Coming
