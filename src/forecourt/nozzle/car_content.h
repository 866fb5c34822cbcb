#pragma once

#include "core/game.h"

namespace Pellbrook {
class CustomerCar;
class CustomerSkin;
} // namespace Pellbrook

namespace Pellbrook::Nozzle {

class RefuelingPoint;

/// The vehicle that the nozzle level serves.
struct CarContent {
    /// Switched off; used when no car has been handed on.
    Ref<CustomerCar> _defaultCar;
    Ref<RefuelingPoint> _refuelingPoint;

    Ref<CustomerCar> Car;
    Ref<CustomerSkin> Driver;
    bool IsMotorcycle = false;

    /// Picks the vehicle and puts the filler port on it. A motorcycle's rider gets off.
    void SetCar();
    /// Hands the vehicle on to the later levels, unless that has been done.
    void Save() const;
};

} // namespace Pellbrook::Nozzle
