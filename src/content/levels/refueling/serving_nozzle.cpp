/*
 * Keeps a nozzle in the open filler during refuelling and hangs it up afterwards. NozzleKeeper
 * picks the seat by vehicle when it is created, then starts one task that goes through the stages
 * in order: wait for a handed-on nozzle to go, show the level's own in its place, wait until the
 * filler is switched off, draw out, and return to the holster.
 */
#include "content/levels/refueling/serving_nozzle.h"

#include "content/levels/fuelling/open_filler.h"
#include "content/levels/fuelling/pump_nozzle.h"
#include "core/actors/customer_car.h"
#include "core/level/global_object_manager.h"
#include "engine/tween/tween.h"
#include "forecourt/nozzle/nozzle_mover.h"

namespace Pellbrook::Content {
namespace {

/// How the grip sits in a filler, measured from it, and the way out.
struct Seat {
    Vec3 Offset;
    Vec3 Angles;
    Vec3 WayOut;
};

const Seat InCar{{-0.17f, 0.02f, 0}, {0, 0, -80}, {-0.3f, 0.16f, 0}};
const Seat InMotorcycle{{0, 0.2f, 0.06f}, {0, 90, -125}, {-0.2f, 0.5f, 0.1f}};

constexpr float DrawOutSeconds = 0.22f;
constexpr float HangUpSeconds = 0.5f;

struct NozzleKeeperFields {
    ObjectRef _filler;
    ObjectRef _nozzle;
    ObjectRef _grip;
};

class NozzleKeeper : public Authored<NozzleKeeperFields> {
    void OnCreate() override {
        const GlobalObjectManager& registry = GlobalObjectManager::Instance();
        const ObjectRef car = registry.GetTransform(GlobalObjectName::CustomerCar);
        // With no car registered this is false, and the car's filler and seat are used.
        const bool isMotorcycle = car && car->Get<CustomerCar>()->IsMotorcycle();
        ShowFillerOpen(_filler, isMotorcycle ? FillerIn::MotorcycleTank : FillerIn::CarSide);
        _seat = isMotorcycle ? InMotorcycle : InCar;
        serveAsync(registry.GetTransform(GlobalObjectName::RefuelingNozzle)).Forget();
    }

    Task<> serveAsync(ObjectRef handedOn) {
        // By then the rules have put the filler on the vehicle.
        co_await EndOfUpdate();
        // Read while the handed-on nozzle still exists, so that the level's own can take over
        // where it was. Without one, the seat's offset is added along the world's axes: a filler
        // at (2, 1, 0) puts a car's grip at (1.83, 1.02, 0).
        const Vec3 place = handedOn ? handedOn->Get<Nozzle::NozzleMover>()->GripTransform()->Position()
                                    : _filler->Position() + _seat.Offset;
        while (handedOn && !handedOn->IsBeingDestroyed()) {
            co_await NextStep();
        }
        _nozzle->SetActive(true);
        _grip->SetPosition(place);
        _grip->SetEuler(_seat.Angles);

        while (_filler->IsActive()) {
            co_await NextStep();
        }
        co_await Tween::Move(_grip, place + _seat.WayOut, DrawOutSeconds);
        // Not awaited, so the turn runs together with the move below, and both take 0.5 seconds.
        Tween::Rotation(_grip, HolsteredGripRotation(), HangUpSeconds).Eased(Ease::InOutSine);
        co_await Tween::Move(_grip, HolsteredGripPosition(), HangUpSeconds).Eased(Ease::InOutSine);
        _nozzle->SetActive(false);
    }

    Seat _seat;
};

} // namespace

void ServingNozzle(Builder level, ObjectRef filler) {
    const Builder nozzle = level.Child("Nozzle").Inactive();
    level.Add<NozzleKeeper>({._filler = filler, ._nozzle = nozzle, ._grip = PumpNozzle(nozzle).Grip});
}

} // namespace Pellbrook::Content
