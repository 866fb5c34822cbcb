/*
 * Builds the scene in which a visitor arrives, by vehicle or on foot, and registers it in the
 * level catalogue. The builder makes the camera, two shots, the customer's rig with its clips and
 * three paths, then hands them all to one controller. Each clip comes from a small function, so
 * that the same functions serve both the rig when it is built and the table from which clips can
 * be baked earlier.
 */
#include "content/actors/customer_rig.h"
#include "content/clips/gestures.h"
#include "content/clips/walks.h"
#include "content/levels/level_kit.h"
#include "content/levels/visitor/visitor_clips.h"
#include "content/levels/visitor/visitor_staging.h"
#include "content/station/layout.h"
#include "core/level/level_catalogue.h"
#include "day/visitor/visitor_car.h"
#include "day/visitor/visitor_game_controller.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/smooth_path.h"
#include "engine/render/camera.h"

namespace Pellbrook::Content {
namespace {

using Clips::Gesture;
using Clips::Perform;
using Clips::Stance;

/// The second shot of an arrival that plays by itself: the driver's side, from the front.
const Layout::View GreetingView{{0, 1.5f, 0.2f}, 14, 140, 11, 46};

Ref<SmoothPath> addPath(Builder root, std::string name, std::span<const Vec3> points) {
    return root.Child(std::move(name)).Add<SmoothPath>({._waypoints = {points.begin(), points.end()}});
}

/// With no vehicle at first, a customer on foot is never lifted onto a seat. The visitor's own come when it wakes.
const RigModels FirstModels{.Car = CarSkinId::None};

ClipPtr sit() {
    return Perform(Gesture::Rest, Stance::Car);
}
ClipPtr hello() {
    return Perform(Gesture::Greet, Stance::Car);
}
ClipPtr sitOnBigCruiser() {
    return Perform(Gesture::Rest, Stance::BigCruiser);
}
ClipPtr sitOnCruiser() {
    return Perform(Gesture::Rest, Stance::Cruiser);
}
ClipPtr sitOnNakedBike() {
    return Perform(Gesture::Rest, Stance::NakedBike);
}
ClipPtr helloOnBigCruiser() {
    return Perform(Gesture::Greet, Stance::BigCruiser);
}
ClipPtr helloOnCruiser() {
    return Perform(Gesture::Greet, Stance::Cruiser);
}
ClipPtr helloOnNakedBike() {
    return Perform(Gesture::Greet, Stance::NakedBike);
}

/// The customer's rig waits in this one, on foot or seated, until it plays the others.
template <Stance Seat>
ClipPtr idle() {
    // The seat is a template argument so that each stance yields a plain function without
    // parameters, which the table below can hold.
    return Perform(Gesture::Idle, Seat);
}

// Holds functions rather than clips, so building the table bakes nothing. A clip newly given to
// the car in `addCar` needs an entry here too, or it is first asked for while the level is being
// built. The size must match the entries: a larger one would leave empty functions at the end.
constexpr std::array<ClipFetch, 15> ArrivalClips{
    idle<Stance::Standing>,
    idle<Stance::Car>,
    sit,
    hello,
    Clips::VisitorWalk,
    Clips::VisitorTalk,
    idle<Stance::BigCruiser>,
    idle<Stance::Cruiser>,
    idle<Stance::NakedBike>,
    sitOnBigCruiser,
    sitOnCruiser,
    sitOnNakedBike,
    helloOnBigCruiser,
    helloOnCruiser,
    helloOnNakedBike,
};

// Both motorcycle lists keep one order (big cruiser, cruiser, naked bike), since only the position
// tells the seats apart.
Ref<Visitor::VisitorCar> addCar(Builder mover) {
    const Ref<CustomerCar> rig = CustomerRig(mover.Child("CustomerCar"), FirstModels);
    StageVisitor(rig);
    return mover.Add<Visitor::VisitorCar>({
        ._customerCar = rig,
        ._sitAnimationClip = sit(),
        ._helloAnimationClip = hello(),
        ._walkAnimationClip = Clips::VisitorWalk(),
        ._talkAnimationClip = Clips::VisitorTalk(),
        ._motorCycleSitClips = {sitOnBigCruiser(), sitOnCruiser(), sitOnNakedBike()},
        ._motorCycleHelloClips = {helloOnBigCruiser(), helloOnCruiser(), helloOnNakedBike()},
    });
}

void describeVisitor(Builder root) {
    const Ref<Camera> camera = LevelCamera(root, Layout::VisitorView);
    const Ref<VirtualCamera> arrival = LevelShot(root, "Arrival", Layout::VisitorView, ShotIs::Live);
    const Ref<VirtualCamera> greeting = LevelShot(root, "Greeting", GreetingView, ShotIs::Live);
    // Both shots are made live, so this one is switched off to leave the arrival shot alone at the
    // start.
    greeting->Object()->SetActive(false);
    root.Add<Visitor::VisitorGameController>({
        ._camera = camera,
        ._visitorCar = addCar(root.Child("VisitorCar")),
        ._pathComing = addPath(root, "PathComing", Layout::WayIn),
        ._pathComingShort = addPath(root, "PathComingShort", Layout::WayInShort),
        ._pathExiting = addPath(root, "PathExiting", Layout::WayOut),
        ._cameraBrain = camera->Object()->Add<CameraBrain>({._defaultBlend = {.Seconds = 1.2f}}),
        ._virtualCamera1 = arrival,
        ._virtualCamera2 = greeting,
    });
}

} // namespace

// The span points into a constant table that lasts as long as the program, so a caller may keep
// it.
std::span<const ClipFetch> VisitorClips() {
    return ArrivalClips;
}

void AddVisitorLevel() {
    LevelCatalogue::Add<Visitor::VisitorGameController, VisitorData>("Visitor", describeVisitor,
                                                                     [] { ReadyCustomer(FirstModels); });
}

} // namespace Pellbrook::Content
