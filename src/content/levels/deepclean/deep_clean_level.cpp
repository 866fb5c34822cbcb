#include "content/clips/gestures.h"
#include "content/effects/effects.h"
#include "content/levels/deepclean/deep_clean_props.h"
#include "content/levels/deepclean/hint_on_arrival.h"
#include "content/levels/deepclean/stamp_trail.h"
#include "content/levels/level_kit.h"
#include "content/models/people/cast.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/car.h"
#include "content/models/vehicles/car_look.h"
#include "content/models/vehicles/interior.h"
#include "content/ui/feedback.h"
#include "content/ui/hints.h"
#include "core/level/own_customers.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "forecourt/deepclean/deep_clean_game_controller.h"

namespace Pellbrook::Content {
namespace {

using namespace DeepClean;
using namespace DeepCleanProps;
using Vehicles::CarRecipe;
using Cleaner = DeepCleanCleanerController;

/// The car stands in front of the workshop with its nose to -Z, so that the seat, seen from above, has its front at
/// the top of the screen, and the steering wheel stands in the world's x-y plane.
const Layout::Spot CarPlace{Layout::Workshop.Position, 180};

// Each part has a mask channel of its own, so that a trail wipes only its own dirt.
constexpr int WheelChannel = 3;
constexpr int SeatChannel = 4;

/// A marker's reach and the tool's add up to more than a stamp's radius: wherever a stamp has wiped a marker's middle
/// clean, the tool has met that marker.
constexpr float WheelStamp = 0.058f;
constexpr float WheelToolReach = 0.04f;
constexpr float WheelMarkerReach = 0.022f;
constexpr float SeatStamp = 0.042f;
constexpr float SeatMarkerReach = 0.025f;
const Vec3 NozzleReach{0.1f, 0.08f, 0.05f};
constexpr float CrumbReach = 0.016f;

/// The cloth rides this far in front of the wheel's middle, clear of its rim.
constexpr float ClothBeforeHub = 0.1f;
/// The nozzle's mouth hovers this far over the cushion.
constexpr float NozzleOverCushion = 0.018f;

constexpr int RimPatches = 6;
constexpr float RimPatchSpan = 62;
constexpr float WheelTilt = 20;

struct Part {
    Builder Root;
    Ref<Camera> View;
    Builder Trail;
    Builder Dirt;
    std::vector<ObjectRef> Markers;
    std::vector<ObjectRef> Dust;
};

Builder marker(Builder parent, Vec3 at, float reach) {
    return parent.Child(std::string(Cleaner::MarkerName)).At(at).With<SphereCollider>({._radius = reach});
}

/// Where the line from `eye` to `point` crosses the plane z = `z`: a marker there is seen over the point.
Vec3 seenOnPlaneZ(Vec3 eye, Vec3 point, float z) {
    return eye + (point - eye) * ((z - eye.z) / (point.z - eye.z));
}

/// The stamp to be copied, on the object that draws the copies.
Builder stamp(Builder trail, float radius, int channel, Vec3 angles) {
    const Ref<StampTrail> drawing = trail.Add<StampTrail>({._radius = radius, ._mask = Materials::Mask(channel)});
    const Builder stamp = trail.Child("Stamp").Turned(angles).Inactive();
    stamp.Add<StampMark>({._trail = drawing});
    return stamp;
}

Ref<DeepCleanGame> addWheel(Builder car, const CarRecipe& recipe, Ref<Emotion> emotion) {
    const Vec3 hub = recipe.Seat + Vehicles::SteeringWheelFromSeat;
    // Nearly square on to the tilted wheel, with the windscreen and the owner beyond it at the top.
    const View view{hub + Vec3(0, 0.07f, 0), 24, 0, 0.64f, 58};
    const Builder root = car.Child("SteeringWheelGame");
    const Ref<Camera> camera = LevelCamera(root, view, {._near = 0.05f}, "WheelCamera");
    camera->SetEnabled(false);
    const Vec3 eye = view.Position();
    const float toolZ = hub.z - ClothBeforeHub;

    // The grime follows the rim round, a patch at a time, and each patch has its marker.
    const Builder dirt = root.Child("Dirt").At(hub).Turned({WheelTilt, 0, 0});
    const Builder markers = root.Child("Markers");
    std::vector<ObjectRef> counted;
    for (int i = 0; i < RimPatches; ++i) {
        const float degrees = 90 + 360.0f * static_cast<float>(i) / RimPatches;
        dirt.Child("Patch").Shows(RimGrime(degrees, RimPatchSpan), Materials::Wiped(WheelChannel));
        const float radians = glm::radians(degrees);
        const Vec3 onRim = dirt->ToWorld(Vec3(std::cos(radians), std::sin(radians), 0) * Vehicles::SteeringWheelRadius);
        const Vec3 local = car->ToLocal(onRim);
        counted.push_back(marker(markers, seenOnPlaneZ(eye, local, toolZ), WheelMarkerReach));
    }
    dirt.Child("Hub").Shows(HubGrime(), Materials::Wiped(WheelChannel));
    counted.push_back(marker(markers, seenOnPlaneZ(eye, hub, toolZ), WheelMarkerReach));

    const Builder trail = root.Child("Trail");
    const Builder tool = root.Child("Cloth").At({hub.x + 0.12f, hub.y - 0.19f, toolZ}).Shows(Cloth());
    tool.With<SphereCollider>({._radius = WheelToolReach, ._isTrigger = true});
    const Builder win = root.Child("Win").At(hub).Inactive();
    Effects::Sparkle(win, {.Scale = 0.35f, .Starts = Effects::Start::WhenShown});

    const Vec3 low = car->ToWorld(hub + Vec3(0.22f, -0.21f, 0));
    const Vec3 high = car->ToWorld(hub + Vec3(-0.22f, 0.21f, 0));
    const Ref<Cleaner> cleaner = tool.Add<Cleaner>({
        ._emotion = emotion,
        ._emotionType = EmotionType::Smile,
        ._stencilPrefab = stamp(trail, WheelStamp, WheelChannel, {0, 0, 0}),
        ._verticalMovement = true,
        ._winParticles = win,
        ._mainCamera = camera,
        ._dirtyPassObject = dirt,
        ._localMinBounds = glm::min(low, high),
        ._localMaxBounds = glm::max(low, high),
        ._clearColliders = counted,
    });
    root.Child(std::string(Cleaner::TouchSurfaceName)).At(hub).With<BoxCollider>({._size = {2, 2, 0.002f}});
    return root.Add<DeepCleanGame>({._mainCamera = camera, ._cleanerController = cleaner});
}

/// From the driver's hips across, and from the car's nose forwards.
const Vec3 OwnerFromSeat{0.3f, 0, 0.45f};
const Vec3 SeatViewShift{0.08f, 0, 0.04f};
constexpr float SeatViewDistance = 0.98f;
const Vec2 CushionSize{0.46f, 0.42f};
/// The floor under the front seats, from the sitter's hips.
constexpr float FloorBelowSeat = 0.32f;

/// What a cleaner sees round the seat: its stitching, the console beside it and the mat in front of it.
void addCabinDetail(Builder root, const CarRecipe& recipe, Vec3 cushion) {
    root.Child("SeatTrim").At(cushion).Shows(SeatTrim(CushionSize));
    const float floor = recipe.Seat.y - FloorBelowSeat;
    root.Child("Console").At({0, floor, recipe.Seat.z + 0.05f}).Shows(Console());
    root.Child("FloorMat").At({recipe.Seat.x, floor, recipe.Seat.z + 0.55f}).Shows(FloorMat());
}

struct StainPlace {
    Vec2 At; ///< From the middle of the cushion, as (x, z).
    Vec2 Size;
};

const StainPlace Stains[] = {
    {{-0.12f, 0.12f}, {0.11f, 0.08f}}, {{0.1f, 0.14f}, {0.09f, 0.1f}},   {{0.0f, 0.02f}, {0.13f, 0.1f}},
    {{-0.13f, -0.09f}, {0.08f, 0.1f}}, {{0.13f, -0.06f}, {0.1f, 0.08f}}, {{0.02f, -0.15f}, {0.12f, 0.07f}},
};

const Vec2 Crumbs[] = {
    {-0.17f, 0.02f},  {-0.05f, 0.16f}, {0.06f, 0.07f},   {0.16f, 0.05f}, {-0.07f, -0.04f}, {0.08f, -0.12f},
    {-0.03f, -0.18f}, {0.17f, -0.16f}, {-0.18f, -0.17f}, {0.0f, 0.2f},   {0.12f, 0.2f},    {-0.15f, 0.2f},
};

Ref<DeepCleanGame> addSeat(Builder car, const CarRecipe& recipe, Ref<Emotion> emotion) {
    // The top of the driver's cushion, from the seat's own shape.
    const Vec3 cushion = recipe.Seat + Vec3(0, -0.088f, 0.02f);
    // From over the seat and a little towards the middle of the car, so that the console shows beside the cushion.
    const View view{cushion + SeatViewShift, 90, 0, SeatViewDistance, 58};
    const Builder root = car.Child("SeatGame");
    const Ref<Camera> camera = LevelCamera(root, view, {._near = 0.05f}, "SeatCamera");
    camera->SetEnabled(false);
    addCabinDetail(root, recipe, cushion);

    const Builder dirt = root.Child("Dirt").At(cushion + Vec3(0, 0.002f, 0));
    const Builder markers = root.Child("Markers");
    std::vector<ObjectRef> counted;
    int shape = 0;
    for (const StainPlace& place : Stains) {
        const Vec3 at{place.At.x, 0, place.At.y};
        dirt.Child("Stain").At(at).Shows(Stain(place.Size, shape++), Materials::Wiped(SeatChannel));
        counted.push_back(marker(markers, cushion + at + Vec3(0, NozzleOverCushion, 0), SeatMarkerReach));
    }
    std::vector<ObjectRef> dust;
    int kind = 0;
    for (const Vec2& place : Crumbs) {
        const Builder crumb = root.Child(std::string(Cleaner::DustName))
                                  .At(cushion + Vec3(place.x, 0, place.y))
                                  .Turned({0, 47.0f * static_cast<float>(kind), 0})
                                  .Shows(Crumb(kind));
        crumb.With<SphereCollider>({._radius = CrumbReach});
        dust.push_back(crumb);
        ++kind;
    }

    const Builder trail = root.Child("Trail");
    const Builder tool = root.Child("Nozzle").At(cushion + Vec3(0.16f, NozzleOverCushion, -0.2f)).Shows(VacuumNozzle());
    tool.With<BoxCollider>({._center = {0, -0.01f, 0}, ._size = NozzleReach, ._isTrigger = true});
    const Builder win = root.Child("Win").At(cushion).Inactive();
    Effects::Sparkle(win, {.Scale = 0.45f, .Starts = Effects::Start::WhenShown});

    const Vec3 low = car->ToWorld(cushion + Vec3(0.2f, 0, -0.2f));
    const Vec3 high = car->ToWorld(cushion + Vec3(-0.2f, 0, 0.22f));
    const Ref<Cleaner> cleaner = tool.Add<Cleaner>({
        ._emotion = emotion,
        ._emotionType = EmotionType::Like,
        ._stencilPrefab = stamp(trail, SeatStamp, SeatChannel, {90, 0, 0}),
        ._verticalMovement = false,
        ._winParticles = win,
        ._mainCamera = camera,
        ._dirtyPassObject = dirt,
        ._localMinBounds = glm::min(low, high),
        ._localMaxBounds = glm::max(low, high),
        ._dustObjects = dust,
        ._clearColliders = counted,
    });
    root.Child(std::string(Cleaner::TouchSurfaceName)).At(cushion).With<BoxCollider>({._size = {2, 0.002f, 2}});
    return root.Add<DeepCleanGame>({._mainCamera = camera, ._cleanerController = cleaner});
}

/// Both templates clean the same customer's car, so that a day of the wheel and then the seat is one customer's.
const Day::DayCustomer ValetCustomer{.Car = CarSkinId::SedanBlue, .Customer = CustomerSkinId::Female04};

/// The car stands still while it is cleaned.
constexpr Vehicles::CarOptions ValetCarOptions{.RollingWheels = false};

/// The owner waits in front of the car and watches through the windscreen.
void addOwner(Builder car, const CarRecipe& recipe, CustomerSkinId who) {
    const Vec3 place{recipe.Seat.x + OwnerFromSeat.x, 0, recipe.Nose() + OwnerFromSeat.z};
    const Builder figure = car.Child("Owner").At(place).Facing(place - Vec3(0.15f, 0, 1));
    People::AddPerson(figure, People::Cast::Customer(who), People::DetailLevel::CloseUp,
                      Clips::Perform(Clips::Gesture::Idle));
    People::AddFootShadow(figure);
}

void describe(Builder root, bool isSeatFirst) {
    const Vehicles::CarLook look = Vehicles::LookOf(ValetCustomer.Car);
    const CarRecipe& recipe = look.Recipe();
    const Builder car = root.Child("Car").At(CarPlace.Position).Turned({0, CarPlace.Yaw, 0});
    Vehicles::BuildCar(car.Child("Vehicle"), look, ValetCarOptions);
    const Ref<Emotion> emotion = EmoteOverlay(root);
    addOwner(car, recipe, ValetCustomer.Customer);

    const Ref<DeepCleanGame> wheel = addWheel(car, recipe, emotion);
    const Ref<DeepCleanGame> seat = addSeat(car, recipe, emotion);
    const Hint wipe = RubHint(root, "HINT_WIPE_WHEEL", {0, -80}, {200, 0});
    // When the seat comes second, it brings its own hint along, shown once the camera has come down to it.
    const Builder vacuumHintParent = isSeatFirst ? root : Builder(seat->Object());
    const Hint vacuum = RubHint(vacuumHintParent, "HINT_VACUUM_SEAT", {0, -80}, {0, 220});
    if (!isSeatFirst) {
        vacuumHintParent.Add<HintOnArrival>({._hint = vacuum, ._camera = seat->MainCamera()});
    }
    root.Add<DeepCleanGameController>({
        ._tutorialController = isSeatFirst ? vacuum : wipe,
        ._steeringWheelGame = wheel,
        ._seatGame = seat,
    });
}

/// Models the customer's car and its owner; the grime is small.
void ready() {
    Vehicles::ReadyCar(Vehicles::LookOf(ValetCustomer.Car), ValetCarOptions);
    People::ReadyPerson(People::Cast::Customer(ValetCustomer.Customer));
}

} // namespace

/// The first part's hint is the level's own, so a record that starts at the seat has its own template.
void AddDeepCleanLevels() {
    LevelCatalogue::Add<DeepCleanGameController, DeepCleanData>(
        "DeepClean", [](Builder root) { describe(root, false); }, ready);
    LevelCatalogue::Add<DeepCleanGameController, DeepCleanData>(
        "DeepCleanSeat", [](Builder root) { describe(root, true); }, ready);
    for (const std::string name : {"DeepClean", "DeepCleanSeat"}) {
        OwnCustomers::Add(name, ValetCustomer);
    }
}

} // namespace Pellbrook::Content
