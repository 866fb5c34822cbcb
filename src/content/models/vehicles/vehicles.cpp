/*
 * Sends each skin id to the motorcycle or the car code, for full and distant models alike. Each
 * build function has a ready function that takes the same branch, so the two must change together.
 */
#include "content/models/vehicles/vehicles.h"

#include "content/models/vehicles/car.h"
#include "content/models/vehicles/motorcycle.h"
#include "content/models/vehicles/vehicle_rig.h"

namespace Pellbrook::Content::Vehicles {
namespace {

// Every id but the two cruisers gives `Naked`, car ids included, so callers check
// `IsMotorcycleSkin` first.
MotorcycleKind kindOf(CarSkinId id) {
    if (id == CarSkinId::MotorcycleBigCruiser) {
        return MotorcycleKind::BigCruiser;
    }
    return id == CarSkinId::MotorcycleCruiser ? MotorcycleKind::Cruiser : MotorcycleKind::Naked;
}

MeshPtr distantMeshOf(CarSkinId id) {
    return IsMotorcycleSkin(id) ? DistantMotorcycleMesh(kindOf(id)) : DistantCarMesh(LookOf(id));
}

} // namespace

void RegisterVehicles() {
    for (const CarSkinId id : EnumValues<CarSkinId>()) {
        if (id != CarSkinId::None) {
            // The lambdas copy `id`, as they can run after the loop has moved on.
            RegisterTemplate(
                std::string(EnumName(id)), [id](Builder root) { BuildVehicle(root, id); }, [id] { ReadyVehicle(id); });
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

void ReadyVehicle(CarSkinId id) {
    if (IsMotorcycleSkin(id)) {
        ReadyMotorcycle(kindOf(id));
    } else {
        ReadyCar(LookOf(id));
    }
}

void BuildDistantVehicle(Builder root, CarSkinId id) {
    root.Child("Body").Shows(distantMeshOf(id)).ShowsFar(FarPart);
    if (IsMotorcycleSkin(id)) {
        AddContactShadow(root, {0.55f, 2});
    } else {
        const CarLook look = LookOf(id);
        AddContactShadow(root, {look.Recipe().Width, look.Recipe().Length});
    }
}

void ReadyDistantVehicle(CarSkinId id) {
    // Uses the same mesh and detail as `BuildDistantVehicle`, so that the plainer version made
    // here is the one shown.
    FarVersionOf(distantMeshOf(id), FarPart.Detail);
}

} // namespace Pellbrook::Content::Vehicles
