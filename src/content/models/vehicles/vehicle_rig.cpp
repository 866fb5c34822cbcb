/*
 * Adds what different vehicles have in common: the skin root with its marked points, and the soft
 * shadow on the ground.
 */
#include "content/models/vehicles/vehicle_rig.h"

#include "content/palette.h"
#include "core/actors/car_skin_root.h"
#include "engine/mesh/kit.h"
#include "engine/render/material.h"

namespace Pellbrook::Content::Vehicles {

VehicleMarks AddSkinRoot(Builder root, Vec3 filler, Vec3 seat, Vec3 message) {
    // The points are made first, because the component takes references to them.
    const VehicleMarks marks{.Filler = root.Child("Refueling").At(filler), .Seat = root.Child("DriverSeat").At(seat)};
    root.Add<CarSkinRoot>({._refueling = marks.Filler,
                           ._driverSeat = marks.Seat,
                           ._messagePosition = root.Child("MessagePosition").At(message)});
    return marks;
}

MeshPtr ContactShadowMesh(Vec2 footprint) {
    // Vehicles with equal footprints share a mesh through the key. The decal lies 1.5 cm up, clear
    // of the ground's own surface.
    return CachedMesh(fmt::format("Vehicle/Shadow/{}x{}", footprint.x, footprint.y), [&] {
        Model model;
        model.Add(ContactDecal(footprint - 0.3f, 0.5f)).At({0, 0.015f, 0}).Painted(Palette::Shadow.WithAlpha(0.5f));
        return model.Build();
    });
}

void AddContactShadow(Builder root, Vec2 footprint) {
    root.Child("ContactShadow").Shows(ContactShadowMesh(footprint), Materials::ContactShadow());
}

} // namespace Pellbrook::Content::Vehicles
