#include "content/models/vehicles/vehicles.h"

#include "content/models/vehicles/car.h"
#include "content/models/vehicles/motorcycle.h"
#include "content/models/vehicles/vehicle_rig.h"

namespace Pellbrook::Content::Vehicles {
namespace {

MotorcycleKind kindOf(CarSkinId id) {
    if (id == CarSkinId::MotorcycleBigCruiser) {
        return MotorcycleKind::BigCruiser;
    }
    return id == CarSkinId::MotorcycleCruiser ? MotorcycleKind::Cruiser : MotorcycleKind::Naked;
}

} // namespace

void RegisterVehicles() {
    for (const CarSkinId id : EnumValues<CarSkinId>()) {
        if (id != CarSkinId::None) {
            RegisterTemplate(std::string(EnumName(id)), [id](Builder root) { BuildVehicle(root, id); });
        }
    }
}

void BuildVehicle(Builder root, CarSkinId id) {
    if (IsMotorcycleSkin(id)) {
        BuildMotorcycle(root, kindOf(id));
    } else {
        BuildCar(root, LookOf(id));
    }
}

void BuildDistantVehicle(Builder root, CarSkinId id) {
    if (IsMotorcycleSkin(id)) {
        root.Child("Body").Shows(DistantMotorcycleMesh(kindOf(id))).ShowsFar(FarPart);
        AddContactShadow(root, {0.55f, 2});
    } else {
        const CarLook look = LookOf(id);
        root.Child("Body").Shows(DistantCarMesh(look)).ShowsFar(FarPart);
        AddContactShadow(root, {look.Recipe().Width, look.Recipe().Length});
    }
}

} // namespace Pellbrook::Content::Vehicles
