/*
 * Assembles the refuelling level and registers it in the level catalogue. The scene is built from
 * the filler outwards: the filler and its nozzle, the gauge with its meter, then the cart,
 * cameras, overlays and way out, which go to RefuelingGameController. The order matters, because
 * the fizz needs the gas box of the open filler, and FuelFlow and the controller share one meter.
 * While the level runs, FuelFlow reads that meter each frame and switches the bubbles and the
 * hoses to match.
 */
#include "content/actors/customer_rig.h"
#include "content/clips/gestures.h"
#include "content/effects/effect_kit.h"
#include "content/levels/fuelling/fuel_hose.h"
#include "content/levels/fuelling/open_filler.h"
#include "content/levels/fuelling/pump_nozzle.h"
#include "content/levels/level_kit.h"
#include "content/levels/refueling/fuel_gauge.h"
#include "content/levels/refueling/serving_nozzle.h"
#include "content/ui/feedback.h"
#include "content/ui/hints.h"
#include "engine/camera/dolly_cart.h"
#include "forecourt/refueling/refueling_cam.h"
#include "forecourt/refueling/refueling_game_controller.h"
#include "forecourt/refueling/refueling_meter.h"
#include "forecourt/refueling/refueling_point.h"

namespace Pellbrook::Content {
namespace {

using namespace Refueling;

// Measured from the filler, which lies below the middle of the screen to leave room for the gauge.
const View CarCloseUp{{-0.17f, 0.07f, -0.03f}, 12, 138, 2.05f, 46};
const View MotorcycleCloseUp{{0, 0.24f, 0.16f}, 24, 112, 2.3f, 46};
const View LeavingView{{-0.2f, 1.2f, 0.5f}, 12, 122, 9.6f, 46};

/// The path's unit. At the rules' speed the car is then out of view when the level ends.
constexpr float PathUnitMetres = 1.6f;
const Vec3 EmotePlace{0, 420, 0};
const Vec2 HintHandPlace{-230, -420};

struct FuelFlowFields {
    Ref<RefuelingMeter> _meter;
    Ref<ParticleSystem> _fizz;
};

/// Shows the fuel running while the gauge fills.
class FuelFlow : public Authored<FuelFlowFields> {
    void OnUpdate() override {
        _fizz->SetEmits(_meter->IsPlay);
        // Goes through the roster each frame instead of holding one hose, so it also reaches hoses
        // that other objects own and ones that join later.
        for (const Ref<FuelHose>& hose : Roster<FuelHose>::Members()) {
            hose->SetFlowing(_meter->IsPlay);
        }
    }
};

/// Bubbles that escape round the spout.
Ref<ParticleSystem> addFizz(Builder gasBox) {
    // The gravity points up and the drag slows the first burst of speed, so the bubbles drift
    // upwards from the spout.
    const ParticleStyle bubbles{.Picture = Effects::PictureOf(Effects::Shape::Bubble),
                                .Rate = 16,
                                .Loops = true,
                                .Spread = 70,
                                .Radius = 0.05f,
                                .Speed = {0.12f, 0.3f},
                                .Life = {0.45f, 0.8f},
                                .Size = {0.025f, 0.055f},
                                .Colors = {Palette::Yellow, Palette::Lamp},
                                .Gravity = {0, 0.6f, 0},
                                .Drag = 1.5f,
                                .SizeOverLife = Effects::PopsUp()};
    const Builder place = gasBox.Child("Fizz").At({0, 0.02f, 0});
    const Ref<ParticleSystem> fizz = Effects::Assemble(place, {.Starts = Effects::Start::WhenShown}, {bubbles});
    // The effect is set to start when shown, so it is held back here until FuelFlow finds the
    // meter running.
    fizz->SetEmits(false);
    return fizz;
}

Ref<RefuelingCam> addCameras(Builder root, ObjectRef filler) {
    const Ref<Camera> camera = LevelCamera(root, CarCloseUp);
    // The brain cuts from shot to shot by default instead of gliding. Both close-ups are given the
    // filler to measure from, while the shot of the car leaving is not tied to it.
    return root.Add<RefuelingCam>({
        ._camera = camera,
        ._brain = camera->Object()->Add<CameraBrain>({._defaultBlend = {BlendStyle::Cut}}),
        ._vcam = {.VcamRefuel = FillerShot(root, "Refuel", filler, CarCloseUp),
                  .VcamRefuelForMotorcycle = FillerShot(root, "RefuelForMotorcycle", filler, MotorcycleCloseUp),
                  .VcamCar = LevelShot(root, "Car", LeavingView)},
    });
}

Ref<SmoothPath> addWayOut(Builder root) {
    std::vector<Vec3> waypoints;
    for (const Vec3& point : Layout::WayOut) {
        // Dividing the points and scaling the object by the same 1.6 leaves the path where it was
        // and changes only its unit: a point 8 m out is stored as 5. If only one of the two
        // changed, the car would leave along a path of another size.
        waypoints.push_back(point / PathUnitMetres);
    }
    return root.Child("WayOut").Scaled(PathUnitMetres).Add<SmoothPath>({._waypoints = waypoints});
}

Ref<Image> addFade(Builder root) {
    const Ref<Image> fade =
        OverlayCanvas(root.Child("Fade"), CanvasOrder::Hint).Child("Veil").Shows(nullptr, Palette::Shadow.WithAlpha(0));
    // The veil starts both clear and disabled, so a fade has to enable it as well as raise its
    // alpha.
    fade->SetEnabled(false);
    return fade;
}

void describe(Builder root) {
    using Clips::Perform;
    using enum Clips::Stance;

    const Builder filler = root.Child("RefuelingPoint").Turned({0, FillerYaw, 0});
    // Has to come before the steps below, which attach to the overflow and the gas box that it
    // returns.
    const OpenFillerParts parts = OpenFiller(filler);
    filler.Add<RefuelingPoint>({._overflow = parts.Overflow});
    ServingNozzle(root, filler);

    const Ref<RefuelingMeter> meter = FuelGauge(OverlayCanvas(root.Child("Ui"), CanvasOrder::Level));
    root.Add<FuelFlow>({._meter = meter, ._fizz = addFizz(parts.GasBox)});

    const Builder cart = root.Child("Cart").At(Layout::Parked.Position).Turned({0, Layout::Parked.Yaw, 0});
    root.Add<RefuelingGameController>({
        ._refuelingCam = addCameras(root, filler),
        ._refuelingMeter = meter,
        ._refuelingPoint = filler,
        ._defaultCar = StandInCar(root),
        ._tutorial = HoldHint(root, "HINT_REFUELING", {HintHandPlace.x, HintHandPlace.y}, CaptionPlace::Bottom),
        ._emotion = EmoteOverlay(root),
        ._emotePoint1 = EmotePlace,
        ._idle = Perform(Clips::Gesture::Idle, Car),
        ._rideIdles = {.Sit01 = Perform(Clips::Gesture::Rest, BigCruiser),
                       .Sit02 = Perform(Clips::Gesture::Rest, Cruiser),
                       .Sit03 = Perform(Clips::Gesture::Rest, NakedBike)},
        ._good = Perform(Clips::Gesture::Pleased, Car),
        ._carPath = addWayOut(root),
        ._dollyCart = cart.Add<DollyCart>(),
        ._fade = addFade(root),
    });
}

/// Models what `describe` shows but its small parts; the customer that the level dresses is the day's, whom the day
/// readies with the level.
void ready() {
    ReadyPumpNozzle();
    ReadyOpenFiller();
    ReadyCustomer({});
}

} // namespace

// Hands the two functions to the catalogue; neither is called here.
void AddRefuelingLevel() {
    LevelCatalogue::Add<RefuelingGameController, RefuelingData>("Refueling", describe, ready);
}

} // namespace Pellbrook::Content
