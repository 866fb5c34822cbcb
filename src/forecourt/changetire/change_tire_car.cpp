/*
 * Shows one car model, picked by its enum value, and sizes both wheels to fit it.
 */
#include "forecourt/changetire/change_tire_car.h"

namespace Pellbrook::ChangeTire {

float WheelScale(CarKind kind) {
    switch (kind) {
    case CarKind::Medium:
        return 1;
    case CarKind::Muscle:
    case CarKind::Police:
        return 0.9f;
    case CarKind::Sedan:
    case CarKind::Taxi:
        return 0.85f;
    }
    return 1;
}

void ChangeTireCar::SetCar(CarKind kind) {
    for (const ObjectRef& car : _cars) {
        car->SetActive(false);
    }
    // The enum value is the index: Sedan takes element 3. A list too short for the kind makes at()
    // throw.
    _cars.at(static_cast<std::size_t>(kind))->SetActive(true);
    SetScale(WheelScale(kind));
}

void ChangeTireCar::SetScale(float scale) {
    for (const ObjectRef& tire : GetTires()) {
        tire->SetLocalScale(Vec3(scale));
    }
}

} // namespace Pellbrook::ChangeTire
