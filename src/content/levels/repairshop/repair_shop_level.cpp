#include "content/clips/gestures.h"
#include "content/effects/effects.h"
#include "content/levels/level_kit.h"
#include "content/levels/repairshop/jump_lead.h"
#include "content/levels/repairshop/repair_owner.h"
#include "content/levels/repairshop/repair_props.h"
#include "content/models/people/cast.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/car.h"
#include "content/models/vehicles/car_look.h"
#include "content/models/vehicles/interior.h"
#include "content/ui/feedback.h"
#include "content/ui/hints.h"
#include "core/actors/customer_skin.h"
#include "core/level/own_customers.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "forecourt/repairshop/repair_shop_game_controller.h"

namespace Pellbrook::Content {
namespace {

using namespace RepairShop;
using namespace RepairProps;
using Vehicles::CarRecipe;

/// Everything below is in the space of the car, which faces +Z with its driver on -X.
struct Bay {
    Vec3 Battery;
    Vec3 BluePost;
    Vec3 RedPost;
    /// The height at which the clamps slide.
    float ClampHeight = 0;
};

/// The battery stands at the front on the right of the engine, which leaves that corner free.
Bay bayOf(const CarRecipe& car) {
    const float floor = Vehicles::EngineBayFloor(car);
    const Vec3 battery{car.HalfWidth() - 0.4f, floor, car.Nose() - 0.5f};
    const Vec3 blue = battery + MinusPost;
    return {battery, blue, battery + PlusPost, blue.y + 0.012f};
}

constexpr float SmokeScale = 0.35f;
const Vec3 SmokeFromHinge{-0.12f, 0, 0.08f};
constexpr float SparkScale = 0.25f;
constexpr float ClampOpenDegrees = 22;
constexpr float ClampClipSeconds = 0.12f;
const Vec3 JawHinge{0, 0.013f, 0.075f};
/// Clamps lie with their jaws to the rear, and their cables run forwards to the booster pack.
constexpr float ClampYaw = 0;
/// The radiator's top, over the engine bay's floor.
constexpr float RadiatorTop = 0.21f;
const Vec3 ClampBox{0.07f, 0.06f, 0.16f};
constexpr float TargetRadius = 0.035f;

const Vec3 DashboardScale{0.6f};
/// The driver looks a little to the left of the panel, so that the rim of the steering wheel comes into the picture,
/// and a little over it, so that smoke rising at the foot of the windscreen shows.
const Vec3 DashboardLookAt{-0.02f, 0.12f, 0};
/// The panel stands just to the right of the steering column, sunk into the top of the dashboard.
const Vec3 PanelFromSeat{0.24f, 0.08f, 0.5f};

/// The camera that looks down on the battery flies on to the driver's eye in a straight line. That line passes just
/// under the roof's front edge, so that it comes in through the windscreen, and from there it rises steeply enough to
/// clear the open hood's front edge: the hood stays where it is, in sight, all the way. The eye is low for that, and
/// the panel small, so that the picture from there still takes in the wheel's rim and the hood.
constexpr float RoofEdgeClearance = 0.04f;
/// Behind the wheel and over the driver's shoulder: the panel beyond the wheel's rim, the open hood past the
/// windscreen.
const Vec3 EyeFromPanel{-0.12f, 0.4f, -0.45f};
constexpr float BatteryShotDistance = 1.8f;
/// Wide enough that the same lens, at the driver's eye, takes in the whole panel.
constexpr float BatteryShotFieldOfView = 44;
const Vec3 BatteryShotFromBattery{-0.15f, 0.1f, 0.1f};

/// Where the ignition panel stands in the car, and where the driver's eye looks at it from.
struct DashboardSpot {
    Vec3 Panel;
    Vec3 Eye;
};

DashboardSpot dashboardSpotOf(const CarRecipe& car) {
    const Vec3 panel{car.Seat.x + PanelFromSeat.x, car.Belt + PanelFromSeat.y, car.Seat.z + PanelFromSeat.z};
    return {panel, panel + EyeFromPanel};
}

/// The shot down into the engine bay: on the way in to the driver's eye, the shot's distance from the battery.
View batteryViewOf(const CarRecipe& car, Vec3 battery, Vec3 eye) {
    const Vec3 target = battery + BatteryShotFromBattery;
    // Seen from above, the line runs from the eye straight towards the battery.
    const float towardsBattery = (car.Cabin.EavesFront - eye.z) / (target.z - eye.z);
    const Vec3 underRoof{Lerp(eye.x, target.x, towardsBattery), car.Cabin.EavesHeight - RoofEdgeClearance,
                         car.Cabin.EavesFront};
    const Vec3 way = underRoof - eye;
    const Vec3 fromTarget = eye - target;
    const float a = glm::dot(way, way);
    const float b = glm::dot(way, fromTarget);
    const float c = glm::dot(fromTarget, fromTarget) - BatteryShotDistance * BatteryShotDistance;
    const Vec3 camera = eye + way * ((-b + std::sqrt(b * b - a * c)) / a);
    const Vec3 look = glm::normalize(target - camera);
    return {target, glm::degrees(std::asin(-look.y)), glm::degrees(std::atan2(look.x, look.z)), BatteryShotDistance,
            BatteryShotFieldOfView};
}

ClipPtr jawClip(const std::string& name, float from, float to) {
    ClipBuilder clip(name, ClampClipSeconds);
    clip.Rotation("Jaw", {{0, {from, 0, 0}}, {ClampClipSeconds, {to, 0, 0}}});
    return clip.Build();
}

struct Lead {
    Ref<ProngController> Clamp;
    ObjectRef Ghost;
    ObjectRef Spark;
};

Lead addLead(Builder game, Builder anchor, const std::string& colour, Color grip, Vec3 start, Vec3 post, float height) {
    const Builder clamp = game.Child(colour + "Prong").At({start.x, height, start.z}).Turned({0, ClampYaw, 0});
    clamp.Shows(ClampHandle(grip));
    clamp.Child("Jaw").At(JawHinge).Child("Shape").At(-JawHinge).Shows(ClampJaw(grip));
    clamp.With<BoxCollider>({._center = {0, 0.01f, 0.06f}, ._size = ClampBox});
    const Builder tail = clamp.Child("Tail").At(ClampTail);
    const Ref<ProngController> prong = clamp.Add<ProngController>({
        ._clipPlayer = clamp.Add<ClipPlayer>(),
        ._openClip = jawClip(colour + "ClampOpens", 0, ClampOpenDegrees),
        ._closeClip = jawClip(colour + "ClampCloses", ClampOpenDegrees, 0),
    });

    const Builder cable = game.Child(colour + "Cable");
    const Ref<MeshRenderer> cableRenderer = cable.Add<MeshRenderer>({._castsShadow = false});
    cable.Add<JumpLead>({._anchor = anchor, ._clampTail = tail, ._renderer = cableRenderer, ._color = grip});

    const Builder ghost = game.Child(colour + "ProngTransparent")
                              .At({post.x, height, post.z})
                              .Turned({0, ClampYaw, 0})
                              .Shows(ClampGhost(), Materials::Transparent(grip));
    ghost.With<SphereCollider>({._radius = TargetRadius, ._isTrigger = true});
    Effects::Beacon(ghost.Child("Glow").Scaled(0.08f), {.Tint = grip});

    const Builder spark = game.Child(colour + "Spark").At(post).Inactive();
    Effects::Sparks(spark, {.Scale = SparkScale, .Starts = Effects::Start::WhenShown});
    return {prong, ghost, spark};
}

struct Cameras {
    Ref<Camera> Hood;
    Ref<Camera> Battery;
    ObjectRef ZoomOut;
};

Ref<DashboardMinigame> addDashboard(Builder cabin, const DashboardSpot& spot, Ref<Camera> camera,
                                    Ref<Emotion> emotion) {
    const Builder panel = cabin.Child("Dashboard")
                              .At(spot.Panel)
                              .Facing(spot.Panel * 2.0f - spot.Eye)
                              .Scaled(DashboardScale)
                              .Shows(IgnitionPanel());
    const Builder dial = panel.Child("Dial").At(DialCenter);
    dial.Shows(DialFace(), std::vector{Materials::Lit(), Materials::Lit()});
    // Needle and key turn about their local y, which points out of the panel.
    const Builder needle = dial.Child("NeedleAxis").At({0, 0, -0.01f}).Turned({-90, 0, 0}).Child("Needle");
    needle.Turned({0, DashboardMinigame::NeedleMinRotation, 0}).Shows(Needle());
    const Builder key = panel.Child("KeyAxis").At(KeySlot).Turned({-90, 0, 0}).Child("Key");
    key.Turned({0, DashboardMinigame::KeyHoleMinRotation, 0}).Shows(Key());

    const Ref<DashboardMinigame> game = panel.Add<DashboardMinigame>({
        ._mainCamera = camera,
        ._longTapTutorialController = HoldHint(panel, "HINT_IGNITION", Spot(key, {50, -30})),
        ._greenRenderer = dial->Get<MeshRenderer>(),
        ._emotion = emotion,
        ._keyHole = key,
        ._needle = needle,
    });
    return game;
}

constexpr float OwnerBesideCar = 0.35f;
constexpr float OwnerBeforeAxle = 0.3f;

/// The owner waits beside the front wheel on the driver's side: in the hood shot, and out of the driver's view ahead.
/// A car that comes in only for its battery is never seen from there: its owner sits at the wheel, their hands in the
/// view onto the dashboard.
Ref<ClipPlayer> addOwner(Builder workshop, Builder car, const CarRecipe& recipe, CustomerSkinId who,
                         bool isAtTheWheel) {
    const People::Appearance& look = People::Cast::Customer(who);
    if (isAtTheWheel) {
        const Vec3 seat = recipe.Seat - Axis::Up * CustomerSkin::WaistHeight;
        const Builder figure = car.Child("Owner").At(seat).Facing(seat + Axis::Forward).Inactive();
        return People::AddPerson(figure, look, People::DetailLevel::CloseUp,
                                 Clips::Perform(Clips::Gesture::Rest, Clips::Stance::Car));
    }
    const Vec3 place{-recipe.HalfWidth() - OwnerBesideCar, 0, recipe.FrontAxle + OwnerBeforeAxle};
    const Builder figure = workshop.Child("Owner").At(place).Facing(place + Vec3(0.3f, 0, 1));
    People::AddFootShadow(figure);
    return People::AddPerson(figure, look, People::DetailLevel::CloseUp, Clips::Perform(Clips::Gesture::Idle));
}

struct Repairs {
    Ref<HoodGame> Hood;
    Ref<BatteryGame> Battery;
    Cameras Views;
};

/// The hood is a part of its own, which the player lifts; the wheels stand still on the lift.
constexpr Vehicles::CarOptions ShopCarOptions{.Hood = false, .RollingWheels = false};

Repairs describeCar(Builder workshop, CarSkinId skin, CustomerSkinId who, bool isBatteryFirst) {
    const Vehicles::CarLook look = Vehicles::LookOf(skin);
    const CarRecipe& car = look.Recipe();
    const Bay bay = bayOf(car);
    const Ref<Emotion> emotion = EmoteOverlay(workshop);

    const Builder carRoot = workshop.Child("Car");
    const Ref<ClipPlayer> owner = addOwner(workshop, carRoot, car, who, isBatteryFirst);
    Vehicles::BuildCar(carRoot.Child("Vehicle"), look, ShopCarOptions);
    // A car that comes in only for its battery has had its hood opened already.
    const Builder hood = carRoot.Child("Hood")
                             .At(car.HoodHinge())
                             .Turned(isBatteryFirst ? HoodGame::OpenAngles : Vec3(0))
                             .Shows(Vehicles::CarHoodMesh(look));
    carRoot.Child("Battery").At(bay.Battery).Shows(Battery());
    // It billows up between the open hood and the windscreen, over the top of the panel in the driver's view.
    const Builder smoke = carRoot.Child("Smoke").At(car.HoodHinge() + SmokeFromHinge).Inactive();
    Effects::Smoke(smoke, {.Scale = SmokeScale, .Starts = Effects::Start::WhenShown});

    // The hood shot looks at the car's nose from ahead and a little to the left; the battery shot down into the bay.
    const View hoodView{{-0.15f, car.Belt - 0.15f, car.Nose() - 0.7f}, 24, 200, 5.4f, 46};
    const DashboardSpot dashboardSpot = dashboardSpotOf(car);
    const View batteryView = batteryViewOf(car, bay.Battery, dashboardSpot.Eye);
    const Ref<Camera> hoodCamera = LevelCamera(workshop, hoodView, {}, "HoodCamera");
    const Ref<Camera> batteryCamera = LevelCamera(workshop, batteryView, {}, "BatteryCamera");
    batteryCamera->SetEnabled(isBatteryFirst);
    hoodCamera->SetEnabled(!isBatteryFirst);

    const Builder hoodGame = carRoot.Child("HoodGame").Inactive();
    const Ref<HoodGame> hoodRules = hoodGame.Add<HoodGame>({
        ._hoodTransform = hood,
        ._mainCamera = hoodCamera,
        ._tutorialController = SwipeHint(hoodGame, "HINT_OPEN_HOOD", Spot(hood, {0, -120}), {0, 420}),
    });

    const Builder cabin = carRoot.Child("Cabin");
    const Ref<DashboardMinigame> dashboard = addDashboard(cabin, dashboardSpot, batteryCamera, emotion);
    // From the driver's seat: the panel low in the picture, the open hood beyond it.
    const Builder zoomOut =
        workshop.Child("ZoomOut").At(dashboardSpot.Eye).Facing(dashboardSpot.Panel + DashboardLookAt);

    const Builder batteryGame = carRoot.Child("BatteryGame").Inactive();
    // The booster pack sits on the radiator, in front of the battery, where its leads reach the clamps straight.
    const Vec3 boosterPlace{bay.Battery.x + 0.12f, bay.Battery.y + RadiatorTop, car.Nose() - 0.2f};
    const Builder booster =
        batteryGame.Child("Booster").At(boosterPlace).Turned({0, 200, 0}).Scaled(0.75f).Shows(BoosterPack());
    const Vec3 blueStart{bay.Battery.x - 0.2f, 0, bay.Battery.z + 0.2f};
    const Vec3 redStart{bay.Battery.x - 0.03f, 0, bay.Battery.z + 0.22f};
    const Lead blue = addLead(batteryGame, booster.Child("BlueTerminal").At(BoosterBlueTerminal), "Blue", Palette::Blue,
                              blueStart, bay.BluePost, bay.ClampHeight);
    const Lead red = addLead(batteryGame, booster.Child("RedTerminal").At(BoosterRedTerminal), "Red", Palette::Red,
                             redStart, bay.RedPost, bay.ClampHeight);
    batteryGame.Child(std::string(BatteryGame::TouchSurfaceName))
        .At({0, bay.ClampHeight, bay.Battery.z + 0.1f})
        .With<BoxCollider>({._size = {car.Width + 1, 0.002f, 2.4f}});

    const Ref<BatteryGame> batteryRules = batteryGame.Add<BatteryGame>({
        ._dahsboardGame = dashboard,
        ._mainCamera = batteryCamera,
        ._blueProngsTutoral = DragHint(batteryGame, "HINT_BLUE_CLAMP", blue.Clamp->Object(), blue.Ghost),
        ._redProngsTutoral = DragHint(batteryGame, "HINT_RED_CLAMP", red.Clamp->Object(), red.Ghost),
        ._emotion = emotion,
        ._cameraZoomOut = zoomOut,
        ._blueProng = blue.Clamp,
        ._redProng = red.Clamp,
        ._transparentBlueProng = blue.Ghost,
        ._transparentRedProng = red.Ghost,
        ._blueSparkEffect = blue.Spark,
        ._redSparkEffect = red.Spark,
        ._smokeParticle = smoke,
    });
    if (isBatteryFirst) {
        workshop.Add<RepairOwner>({._dashboard = dashboard,
                                   ._owner = owner,
                                   ._rest = Clips::Perform(Clips::Gesture::Rest, Clips::Stance::Car),
                                   ._pleased = Clips::Perform(Clips::Gesture::Pleased, Clips::Stance::Car)});
    }
    return {hoodRules, batteryRules, {hoodCamera, batteryCamera, zoomOut}};
}

void describe(Builder root, CarSkinId skin, CustomerSkinId owner, bool isBatteryFirst) {
    const Builder workshop = root.Child("Workshop").At(Layout::Workshop.Position).Turned({0, Layout::Workshop.Yaw, 0});
    const Repairs repairs = describeCar(workshop, skin, owner, isBatteryFirst);
    root.Add<RepairShopGameController>({
        ._mainCamera = isBatteryFirst ? repairs.Views.Battery : repairs.Views.Hood,
        ._hoodGame = repairs.Hood,
        ._batteryGame = repairs.Battery,
    });
}

/// Models the owner's car, its hood apart, and the owner; the battery and the panel are small.
void ready(const Day::DayCustomer& owner) {
    const Vehicles::CarLook look = Vehicles::LookOf(owner.Car);
    Vehicles::ReadyCar(look, ShopCarOptions);
    Vehicles::CarHoodMesh(look);
    People::ReadyPerson(People::Cast::Customer(owner.Customer));
}

void addLevel(const std::string& name, Day::DayCustomer owner, bool isBatteryFirst) {
    LevelCatalogue::Add<RepairShopGameController, RepairShopData>(
        name, [=](Builder root) { describe(root, owner.Car, owner.Customer, isBatteryFirst); },
        [owner] { ready(owner); });
    OwnCustomers::Add(name, owner);
}

} // namespace

/// The controller's camera is that of the first repair, so a record that starts at the battery has its own template.
void AddRepairShopLevels() {
    addLevel("RepairShop", {.Car = CarSkinId::SedanOrange, .Customer = CustomerSkinId::Female04}, false);
    addLevel("RepairShopBattery", {.Car = CarSkinId::RepairCar, .Customer = CustomerSkinId::Male08}, true);
}

} // namespace Pellbrook::Content
