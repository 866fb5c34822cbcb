/*
 * Chooses the vehicle for the level, readies it for aiming and later registers it under a global
 * name. SetCar has to run before Save, which reads Car.
 */
#include "forecourt/nozzle/car_content.h"

#include "core/actors/customer_car.h"
#include "core/level/global_object_manager.h"
#include "engine/physics/collider.h"
#include "forecourt/nozzle/refueling_point.h"

namespace Pellbrook::Nozzle {

void CarContent::SetCar() {
    Car = CustomerCar::HandedOnOr(_defaultCar);
    Car->PlayMessage(EmojiType::None);
    // A box round the whole vehicle would stop the aim short of the bodywork.
    if (const Ref<BoxCollider> box = Car->CarSkin()->Object()->Get<BoxCollider>()) {
        box->SetEnabled(false);
    }
    Driver = Car->CustomerSkin();
    // The port object is moved to the place that this vehicle's skin names, so one port serves
    // vehicles of different shapes.
    _refuelingPoint->Object()->SetPosition(Car->CarSkin()->CarSkinRoot()->RefuelingPoint());

    IsMotorcycle = Car->IsMotorcycle();
    if (IsMotorcycle) {
        _refuelingPoint->SetRotateBike();
        Driver->Object()->SetActive(false);
    } else {
        _refuelingPoint->SetRotateCar();
    }
}

void CarContent::Save() const {
    GlobalObjectManager& registry = GlobalObjectManager::Instance();
    // An entry that is already registered stays, so a second call changes nothing.
    if (!registry.GetTransform(GlobalObjectName::CustomerCar)) {
        registry.RegisterTransform(GlobalObjectName::CustomerCar, Car->Object());
    }
}

} // namespace Pellbrook::Nozzle
