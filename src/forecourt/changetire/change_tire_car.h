#pragma once

#include "core/game.h"
#include "forecourt/changetire/car_kind.h"

namespace Pellbrook::ChangeTire {

struct ChangeTireCarFields {
    /// One car model for each `CarKind`, in its order.
    std::vector<ObjectRef> _cars;
    ObjectRef _takeOffTire;
    ObjectRef _putOnTire;
};

/// The car on the jack, with the wheel that comes off and the one that goes on.
class ChangeTireCar : public Authored<ChangeTireCarFields> {
public:
    /// Shows that model only, with both wheels at its size.
    void SetCar(CarKind kind);
    void SetScale(float scale);
    std::array<ObjectRef, 2> GetTires() const { return {_takeOffTire, _putOnTire}; }
};

} // namespace Pellbrook::ChangeTire
