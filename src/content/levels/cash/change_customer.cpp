/*
 * Builds a car with its driver as one tree of objects and ties its parts together in a
 * CustomersCar. The vehicle comes first, because the driver's seat and the request canvas are both
 * placed from the seat point read off it. The path hangs from the car's root and not from the
 * parked position, so its nodes stay put when that position is moved.
 */
#include "content/levels/cash/change_customer.h"

#include "content/clips/acting.h"
#include "content/clips/clip_cache.h"
#include "content/clips/gestures.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/vehicles.h"
#include "content/station/layout.h"
#include "content/ui/ui_kit.h"
#include "forecourt/coming/drive_path.h"
#include "forecourt/coming/driver.h"

namespace Pellbrook::Content {
namespace {

using namespace Coming;

/// The way out takes a fixed time, so its length sets the speed: about 3 m/s.
const Vec3 OnAlongTheRoad{0, 0, 36};
// Counted from the seat point, in the space of the parked position.
const Vec3 RequestOverSeat{0, 2, 0};

Ref<DrivePath> addPath(Builder car) {
    std::vector<Vec3> points{Layout::WayInShort.front()};
    points.insert(points.end(), Layout::WayOut.begin(), Layout::WayOut.end());
    // The road goes straight on from wherever the way out ends: an end at z = 10 would give a last
    // node at z = 46.
    points.push_back(points.back() + OnAlongTheRoad);

    const Builder path = car.Child("Path");
    DrivePath::Fields fields;
    for (const Vec3& point : points) {
        fields._nodes.push_back(path.Child("Node").At(point).Add<DriveNode>());
    }
    return path.Add<DrivePath>(fields);
}

/// A short loop, since the level waits for one round of it after the hand-over.
ClipPtr waiting(Clips::Stance stance) {
    // The poses depend on the stance, so the name must carry it: two stances under one name would
    // ask the cache for different clips by the same key.
    const std::string name = EnumName(stance) + "WaitingForChange";
    return Clips::CachedClip(name, [&] {
        const Clips::Pose facing = Clips::AttentivePose(stance);
        return Clips::Acting(name, facing.Bend({-1, 0, 0}))
            .To(0.55f, facing.Bend({1.5f, 0, 0}).Look({1, 0, -2}))
            .Loop(0.55f);
    });
}

Ref<Driver> addDriver(Builder seat, RigModels models) {
    using enum Clips::Gesture;
    const Clips::Stance stance = StanceIn(models.Car);
    const Builder figure = seat.Child("Driver");
    const ClipPtr idle = waiting(stance);
    const Ref<ClipPlayer> player =
        People::AddPerson(figure, People::Cast::Customer(models.Customer), People::DetailLevel::CloseUp, idle);
    // The figure has to be built by now, since the hand is looked up by its path below it. The
    // idle clip that the figure was given is handed on here too, so both hold the same one.
    return figure.Add<Driver>({
        ._hand = figure->Find(People::LeftGripPath),
        ._clipPlayer = player,
        ._idle = idle,
        ._nod = Clips::Perform(Nod, stance),
        ._good = Clips::Perform(Pleased, stance),
        ._bad = Clips::Perform(Displeased, stance),
        ._pay = Clips::Perform(HoldOut, stance),
    });
}

} // namespace

// The component sits on the root of all that is built here, so a caller can replace the whole
// customer by destroying that one object and calling this again.
Ref<CustomersCar> ChangeCustomer(Builder level, RigModels models) {
    const Builder car = level.Child("DefaultCar");
    const Builder position = car.Child("CarPosition").At(Layout::Parked.Position).Turned({0, Layout::Parked.Yaw, 0});
    const Builder vehicle = position.Child("Vehicle");
    Vehicles::BuildVehicle(vehicle, models.Car);

    // Seat and request are children of the parked position, so the point is brought into its
    // space, which takes out the parking place and yaw.
    const Vec3 seatPoint = position->ToLocal(vehicle->Get<CarSkinRoot>()->SeatPoint());
    const Builder seat = position.Child("DriverPosition").At(seatPoint - Axis::Up * CustomerSkin::WaistHeight);
    const UiBuilder request = WorldCanvas(position.Child("Request").At(seatPoint + RequestOverSeat), {700, 200}, 1.6f,
                                          CanvasSpace::FacingCamera);
    request.Get<Canvas>()->SetEnabled(false);

    return car.Add<CustomersCar>({
        ._path = addPath(car),
        ._carParent = position,
        ._driverParent = seat,
        ._driverCanvas = request,
        ._driverMessage = SpeechBalloon(request.Child("Balloon").Place({0, 0}, {700, 200}), ""),
        ._driver = addDriver(seat, models),
    });
}

} // namespace Pellbrook::Content
