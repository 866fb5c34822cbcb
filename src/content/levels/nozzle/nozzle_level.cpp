#include "content/actors/customer_rig.h"
#include "content/levels/fuelling/open_filler.h"
#include "content/levels/fuelling/pump_nozzle.h"
#include "content/levels/level_kit.h"
#include "content/levels/nozzle/aim_marks.h"
#include "content/ui/feedback.h"
#include "content/ui/hints.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "forecourt/nozzle/nozzle_game_controller.h"
#include "forecourt/nozzle/nozzle_game_play.h"
#include "forecourt/nozzle/refueling_point.h"

namespace Pellbrook::Content {
namespace {

using namespace Nozzle;

/// The space in which the grip moves. Its x decides how far from a car's side the approach ends, and its y how high
/// over a motorcycle's tank: close, so that the player sees the spout just before what it aims at, and no gap between
/// the two moves the mark away from where the spout seems to be.
const Layout::Spot GripSpace{{-2.085f, 1.15f, 0}, FillerYaw};

/// Where the lift from the holster ends and the approach begins, in the world.
const Vec3 BesideCar{-1.75f, 1.05f, -1.15f};
const Vec3 BesideMotorcycle{-0.85f, 1.7f, 0.8f};
constexpr float LiftSeconds = 1;
constexpr float PortRadius = 0.045f;

const View GripView{{-1.45f, 1.15f, -1.3f}, 12, 143, 5.9f, 46};
const View GripViewForMotorcycle{{-0.85f, 1.1f, -0.5f}, 17, 152, 5.9f, 46};
// Measured from the filler. Near enough for the nozzle to keep pace with the finger, far enough to one side for the
// filler to show past it, and close enough to the line of the aim for the mark to sit at the spout's tip.
const View CarCloseUp{{-0.12f, -0.03f, 0}, 14, 119, 2.15f, 46};
const View MotorcycleCloseUp{{0, 0.12f, 0.24f}, 52, 146, 2.3f, 46};
constexpr float CloseInSeconds = 0.8f;

/// It is turned on its side for a motorcycle, and must still cover the tallest screen.
const Vec2 TouchAreaSize{2600, 2600};

struct SpoutStopFields {
    Ref<NozzleGamePlay> _play;
    ObjectRef _tip;
    ObjectRef _body;
};

/// A bump takes the grip right down to a motorcycle's tank: this keeps the spout from sinking in.
class SpoutStop : public Authored<SpoutStopFields> {
    void OnLateUpdate() override {
        const ObjectRef mark = _play->TargetIconTransform();
        const bool isBumping = _play->IsMotorcycleRefuling && _play->IsOnAnimation && mark->IsActive();
        const float depth = isBumping ? mark->Position().y - NozzleGamePlay::MarkHover - _tip->Position().y : 0;
        _body->SetPosition(_body->Parent()->Position() + Axis::Up * std::max(depth, 0.0f));
    }
};

/// Draws the nozzle out of its holster and swings it over to `end`, while the filler's lid springs open.
ClipPtr liftClip(FillerIn place, Vec3 end, Vec3 endAngles) {
    const Quat toLocal = glm::inverse(GripSpace.Rotation());
    const auto local = [toLocal](Vec3 point) { return toLocal * (point - GripSpace.Position); };
    const Vec3 holster = HolsteredGripPosition();
    const Vec3 drawnOut = holster + Vec3(0.02f, 0.14f, 0.3f);
    const Quat hanging = toLocal * HolsteredGripRotation();

    ClipBuilder clip("Grip" + EnumName(place), LiftSeconds);
    clip.Position("Grip", {{0.1f, local(holster)}, {0.42f, local(drawnOut)}, {LiftSeconds, local(end)}});
    clip.Orientation(
        "Grip",
        {{0.1f, hanging}, {0.42f, hanging * FromEuler({0, 0, 14})}, {LiftSeconds, toLocal * FromEuler(endAngles)}});
    KeyFillerOpening(clip, place, 0.45f);
    return clip.Build();
}

Ref<RefuelingPoint> addPort(Builder nozzle) {
    const Builder port = nozzle.Child("RefuelingPoint").With<SphereCollider>({._radius = PortRadius});
    const OpenFillerParts filler = OpenFiller(port);
    return port.Add<RefuelingPoint>({._refuelingPort = filler.GasBox, ._overflow = filler.Overflow});
}

NozzleCam addCameras(Builder root, ObjectRef port) {
    const Ref<Camera> camera = LevelCamera(root, GripView);
    return {._camera = camera,
            ._brain = camera->Object()->Add<CameraBrain>({._defaultBlend = {BlendStyle::EaseInOut, CloseInSeconds}}),
            ._vcam = {._vcamGrip = LevelShot(root, "Grip", GripView, ShotIs::Live),
                      ._vcamRefuling = FillerShot(root, "Refuling", port, CarCloseUp),
                      ._vcamGripForBike = LevelShot(root, "GripForBike", GripViewForMotorcycle),
                      ._vcamRefulingForBike = FillerShot(root, "RefulingForBike", port, MotorcycleCloseUp)}};
}

void describe(Builder root) {
    // All that is below this object is handed on to the refuelling level.
    const Builder nozzle = root.Child("Nozzle").At(GripSpace.Position).Turned({0, GripSpace.Yaw, 0});
    const PumpNozzleParts parts = PumpNozzle(nozzle);
    const Ref<RefuelingPoint> port = addPort(nozzle);
    const UiBuilder touchArea =
        OverlayCanvas(root.Child("Ui"), CanvasOrder::Level).Child("TouchArea").Place({0, 0}, TouchAreaSize);
    const Ref<NozzleMover> mover = nozzle.Add<NozzleMover>({
        ._clipPlayer = nozzle.Add<ClipPlayer>(),
        ._animator = nozzle.Add<Animator>(),
        ._clips = {.GripForCar = liftClip(FillerIn::CarSide, BesideCar, {0, 25, 0}),
                   .GripForMotorbike = liftClip(FillerIn::MotorcycleTank, BesideMotorcycle, {0, 60, -30})},
        ._grip = parts.Grip,
        ._touchArea = touchArea.Add<NozzleTouchArea>(),
        ._nozzleConstraint = parts.Constraint,
        ._rayPoint = parts.Tip.Add<NozzleRayPoint>({._point = parts.Tip}),
        ._refulingPoint = port->Object(),
    });

    const NozzleCam cameras = addCameras(root, port->Object());
    const Builder mark = TargetMark(root);
    const Ref<NozzleGamePlay> play = root.Add<NozzleGamePlay>({
        ._targetIcon = mark,
        ._clackCarBody = Scratch(),
        ._hitEffect = BumpEffect(),
        ._worldCamera = cameras._camera,
        ._tutorial = DragHint(root, "HINT_NOZZLE", parts.Tip, port->Object()),
    });
    LightUpOverFiller(mark, play);
    root.Add<SpoutStop>({._play = play, ._tip = parts.Tip, ._body = parts.Body});

    root.Add<NozzleGameController>({
        ._nozzleCam = cameras,
        ._gameObjects = {._carContent = {._defaultCar = StandInCar(root), ._refuelingPoint = port},
                         ._nozzleMover = mover,
                         ._emotion = EmoteOverlay(root)},
        ._gamePlay = play,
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

void AddNozzleLevel() {
    LevelCatalogue::Add<NozzleGameController, NozzleData>("Nozzle", describe, ready);
}

} // namespace Pellbrook::Content
