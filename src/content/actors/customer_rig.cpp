#include "content/actors/customer_rig.h"

#include "content/clips/gestures.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/vehicles.h"
#include "content/station/layout.h"
#include "content/ui/feedback.h"
#include "engine/animation/clip_player.h"
#include "engine/render/enlisted.h"
#include "engine/tween/tween.h"

namespace Pellbrook::Content {
namespace {

constexpr float RollInDistance = 9;
constexpr float RollInSeconds = 1.6f;

/// Seats the customer once both models are there, and lists the rig among those that are in the scene.
class SeatedCustomer : public Enlisted<SeatedCustomer> {
    void OnCreate() override {
        const Ref<CustomerCar> car = Object()->Get<CustomerCar>();
        car->RefreshCustomerPosition();
        car->AlignMessageWithCar();
        car->CustomerSkin()->ClipPlayer()->Play(Clips::Perform(Clips::Gesture::Idle, StanceIn(car->CarSkinId())));
    }
};

struct StandInFields {
    ObjectRef _car;
    Arrival _arrival = Arrival::IsThere;
};

// Tries on creation and again in the late updates until the place is free. Only a car shown at
// creation can roll in; one that takes over later simply appears in its place.
class StandIn : public Authored<StandInFields> {
    void OnCreate() override {
        if (showIfAlone() && _arrival == Arrival::RollsIn) {
            RollInToPump(_car);
        }
    }

    void OnLateUpdate() override { showIfAlone(); }

    bool showIfAlone() {
        const auto isLeaving = [](const Ref<SeatedCustomer>& rig) { return rig->Object()->IsBeingDestroyed(); };
        // Rigs that are being destroyed do not count, so the car need not wait until they are
        // gone. An empty roster passes as well.
        if (!_car || !std::ranges::all_of(Roster<SeatedCustomer>::Members(), isLeaving)) {
            return false;
        }
        _car->SetActive(true);
        SetEnabled(false);
        return true;
    }
};

} // namespace

Ref<CustomerCar> CustomerRig(Builder rig, RigModels models) {
    const Builder car = rig.Child("CarSkin");
    const Builder customer = rig.Child("CustomerSkin");
    const Ref<CustomerCar> joined = rig.Add<CustomerCar>({
        ._customerSkin =
            customer.Add<CustomerSkin>({._container = customer.Child("Container"), ._customerSkinId = models.Customer}),
        ._carSkin = car.Add<CarSkin>({._container = car.Child("Container"), ._carSkinId = models.Car}),
        ._customerMessage = MessageBubble(rig),
    });
    rig.Add<SeatedCustomer>();
    return joined;
}

void ReadyCustomer(RigModels models) {
    // A customer without a vehicle stands, so there is nothing to model but the figure.
    if (models.Car != CarSkinId::None) {
        Vehicles::ReadyVehicle(models.Car);
    }
    People::ReadyPerson(People::Cast::Customer(models.Customer), People::DetailLevel::CloseUp);
}

Ref<CustomerCar> StandInCar(Builder level, Arrival arrival, RigModels models) {
    const Builder car =
        level.Child("DefaultCar").At(Layout::Parked.Position).Turned({0, Layout::Parked.Yaw, 0}).Inactive();
    level.Add<StandIn>({._car = car, ._arrival = arrival});
    return CustomerRig(car, models);
}

void RollInToPump(ObjectRef vehicle) {
    // Put back before the tween starts, which then covers the 9 units in 1.6 seconds, fast at
    // first and slowing into the place.
    vehicle->SetPosition(Layout::Parked.ToWorld(Axis::Forward * -RollInDistance));
    Tween::Move(vehicle, Layout::Parked.Position, RollInSeconds).Eased(Ease::OutCubic);
}

Clips::Stance StanceIn(CarSkinId car) {
    switch (car) {
    case CarSkinId::MotorcycleBigCruiser:
        return Clips::Stance::BigCruiser;
    case CarSkinId::MotorcycleCruiser:
        return Clips::Stance::Cruiser;
    case CarSkinId::MotorcycleNakedWhite:
        return Clips::Stance::NakedBike;
    case CarSkinId::None:
        return Clips::Stance::Standing;
    // Every other vehicle is sat in like a car, so a new motorcycle needs a case of its own.
    default:
        return Clips::Stance::Car;
    }
}

} // namespace Pellbrook::Content
