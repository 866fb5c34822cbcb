#pragma once

#include "core/game.h"

namespace Pellbrook {

struct CarSkinRootFields {
    ObjectRef _refueling;
    ObjectRef _driverSeat;
    /// May be empty.
    ObjectRef _messagePosition;
};

/// On the root of every vehicle model: its fixed points.
class CarSkinRoot : public Authored<CarSkinRootFields> {
public:
    /// In the world.
    Vec3 RefuelingPoint() const { return _refueling->Position(); }
    Vec3 SeatPoint() const { return _driverSeat->Position(); }
    /// Relative to the vehicle.
    Vec3 MessagePoint() const { return _messagePosition ? _messagePosition->LocalPosition() : Vec3(); }
};

} // namespace Pellbrook
