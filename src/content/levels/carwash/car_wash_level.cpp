#include "content/effects/effects.h"
#include "content/levels/carwash/car_dirt.h"
#include "content/levels/carwash/pleased_driver.h"
#include "content/levels/carwash/touch_splash.h"
#include "content/levels/carwash/wash_tunnel.h"
#include "content/levels/level_kit.h"
#include "content/models/people/cast.h"
#include "content/models/people/people.h"
#include "content/models/vehicles/car.h"
#include "content/ui/hints.h"
#include "core/level/own_customers.h"
#include "engine/mesh/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "forecourt/carwash/car_wash_brush_controller.h"
#include "forecourt/carwash/car_wash_camera_controller.h"
#include "forecourt/carwash/car_wash_car_controller.h"
#include "forecourt/carwash/car_wash_game_controller.h"
#include "forecourt/carwash/car_wash_rotator.h"
#include "forecourt/carwash/car_wash_vertical_brush_controller.h"

namespace Pellbrook::Content {
namespace {

using namespace CarWash;
using Vehicles::CarLook;

/// The station's tunnel, in whose space cars roll along +Z, towards the camera.
const Layout::Spot TunnelPlace = Layout::Wash;

constexpr float BrushZ = -1.2f;
constexpr float SideBrushZ = -2.1f;
constexpr float SideBrushX = 1.3f;
/// Each car starts inside the entrance, its nose at the side brushes and a short roll from the top brush, so that the
/// slow pass is spent under the brushes. It speeds up at the exit, once it is past the top brush, and stops when it is
/// clear of the tunnel.
constexpr float NoseStartZ = SideBrushZ;
constexpr float SpeedUpZ = WashTunnel::Mouth;
constexpr float WinZ = 7.2f;
constexpr float WheelDegreesPerSecond = 90;
/// Foam is laid by the hundred: each mark is kept coarse.
constexpr float FoamDetail = 0.3f;
/// How much of the car's grime one mark takes, as a share of its length. The top brush's marks lie in rows along the
/// car, and reach across to the next row.
constexpr float TopFoamReach = 0.075f;
constexpr float SideFoamReach = 0.05f;
/// The heaps that wait on the car are bigger than those the brushes lay.
constexpr float WaitingFoamScale = 1.6f;
/// The side brushes lay marks a few centimetres apart along the flanks as the car creeps by: nearer ones than this
/// join the heap already there. The top brush's, on the bonnet and the roof in full view, each keep their own.
constexpr float SideFoamJoinsWithin = 0.1f;

/// From beyond the exit, a little from above, into the tunnel: low enough to see under the curtain at the exit, and
/// high enough to see the foam on the bonnet and the roof. The closing view is from the side, once the car is out, and
/// far enough that all of it shows.
const View BrushView{TunnelPlace.ToWorld({0, 1.15f, BrushZ}), 8, TunnelPlace.Yaw + 180, 10, 40};
const View ClosingView{TunnelPlace.ToWorld({0, 0.8f, 5.3f}), 13, TunnelPlace.Yaw + 135, 13.5f, 38};

MeshPtr foamMesh() {
    return CachedMesh("CarWash/Foam", [] { return WashTunnel::FoamMark().Build(FoamDetail); });
}

MeshPtr topRollerMesh() {
    return CachedMesh("CarWash/TopRoller", [] {
        return WashTunnel::Roller(WashTunnel::TopBrushLength, WashTunnel::TopBrushRadius, Palette::Pink).Build();
    });
}

MeshPtr sideRollerMesh() {
    return CachedMesh("CarWash/SideRoller", [] {
        return WashTunnel::Roller(WashTunnel::SideBrushLength, WashTunnel::SideBrushRadius, Palette::Blue).Build();
    });
}

/// The washed cars keep their films clean of mud, and their wheels still.
constexpr Vehicles::CarOptions WashedCarOptions{.Mud = false, .RollingWheels = false};

/// Foam casts no shadow: it lies on the paint, where a shadow would hardly show, and hundreds of marks that roll with
/// the car would have the shadow map drawn again under all of it every frame.
Builder foamTemplate(Builder parent, std::string name, float reach, float joinsWithin = 0) {
    const MeshPtr mesh = foamMesh();
    const Builder mark = parent.Child(std::move(name)).Inactive().Shows(mesh).CastsNoShadow();
    mark.Add<FoamDab>({._reach = reach, ._joinsWithin = joinsWithin});
    return mark;
}

/// The car's bodywork, to which foam sticks and on which the top brush rests.
void markBodywork(Builder car) {
    for (const char* part : {"BodyCollider", "CabinCollider"}) {
        const ObjectRef collider = car->Find(part);
        collider->Tag = "Car";
        collider->Layer = CarWashBrushController::HeightLayer;
    }
}

/// Foam that waits, unseen, on the nose and the flanks until a brush comes to it. The nose's lies in the way of the
/// top brush's look ahead, at the height of its axle when it rests on the ground.
void addWaitingFoam(Builder car, const Vehicles::CarRecipe& recipe) {
    const MeshPtr mesh = foamMesh();
    const Builder front = car.Child("FrontStencil")
                              .At({0, WashTunnel::TopBrushRadius, recipe.Nose() + 0.02f})
                              .Turned({-90, 0, 0})
                              .Scaled(Vec3(WaitingFoamScale));
    front.Shows(mesh).CastsNoShadow()->Get<MeshRenderer>()->SetEnabled(false);
    front.Add<FoamDab>();
    front.Add<BoxCollider>({._size = {0.4f, 0.1f, 0.4f}, ._isTrigger = true});
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 flankAt{side * (recipe.HalfWidth() + 0.02f), 0, 0};
        for (const float z : {-0.9f, 0.0f, 0.9f}) {
            const Builder flank =
                car.Child("VerticalStencil").At(flankAt + Vec3(0, 0.6f, z)).Turned({0, 0, -side * 90});
            flank.Shows(mesh).CastsNoShadow()->Get<MeshRenderer>()->SetEnabled(false);
            flank.Add<FoamDab>();
            flank.Add<BoxCollider>({._size = {0.3f, 0.1f, 0.3f}, ._isTrigger = true});
        }
        // Low on the rear flank, a heap that the side brush throws up as it passes.
        const Builder sill = car.Child("VerticalStencilParent").At(flankAt + Vec3(0, 0.35f, -recipe.Nose() * 0.6f));
        sill.Add<BoxCollider>({._size = {0.1f, 0.3f, 0.4f}, ._isTrigger = true});
        const Builder heap = sill.Child("Suds")
                                 .Inactive()
                                 .Turned({0, 0, -side * 90})
                                 .Scaled(Vec3(WaitingFoamScale))
                                 .Shows(mesh)
                                 .CastsNoShadow();
        heap.Add<FoamDab>();
    }
}

/// A car that comes to be washed, muddy, and who drives it: the customer of the day it is washed on.
struct WashedCar {
    CarSkinId Clean;
    CarSkinId Muddy;
    CustomerSkinId Driver;
};

const WashedCar& carOf(CarWashData::Car style) {
    // In the order of `CarWashData::Car`.
    static const std::array<WashedCar, 3> cars{{
        {CarSkinId::SmallBlue, CarSkinId::DirtySmallBlue, CustomerSkinId::Female01},
        {CarSkinId::SedanBlack, CarSkinId::DirtySedanBlack, CustomerSkinId::Female04},
        {CarSkinId::MuscleBlue, CarSkinId::DirtyMuscleBlue, CustomerSkinId::Male07},
    }};
    return cars.at(static_cast<std::size_t>(style));
}

/// The customer at the wheel, who rides through looking ahead.
Ref<ClipPlayer> addDriver(Builder car, const Vehicles::CarRecipe& recipe, CustomerSkinId who) {
    const Builder figure = car.Child("Driver").At(recipe.Seat - Vec3(0, People::Measure::SeatedHipsHeight, 0));
    return People::AddPerson(figure, People::Cast::Customer(who), People::DetailLevel::CloseUp,
                             Clips::Perform(Clips::Gesture::Rest, Clips::Stance::Car));
}

Ref<CarWashCarController> addCar(Builder tunnel, const WashedCar& washed) {
    const CarLook look = Vehicles::LookOf(washed.Clean).Cleaned();
    const Vehicles::CarRecipe& recipe = look.Recipe();
    const Builder car = tunnel.Child(EnumName(washed.Clean)).At({0, 0, NoseStartZ - recipe.Nose()});
    const Vehicles::CarObjects parts = Vehicles::BuildCar(car, look, WashedCarOptions);
    AddCarFilms(car, look);
    markBodywork(car);
    addWaitingFoam(car, recipe);
    car.Add<BoxCollider>(
        {._center = {0, recipe.RoofTop() / 2, 0}, ._size = {recipe.Width, recipe.RoofTop(), recipe.Length}});

    std::vector<Ref<CarWashRotator>> wheels;
    for (const ObjectRef& wheel : parts.Wheels) {
        wheels.push_back(wheel->Add<CarWashRotator>({._rotateSpeed = {WheelDegreesPerSecond, 0, 0}}));
    }
    const Builder shine = car.Child("Shine").At({0, recipe.RoofTop() * 0.6f, 0}).Inactive();
    Effects::Sparkle(shine, {.Scale = 2.6f, .Starts = Effects::Start::WhenShown});
    shine.Add<PleasedDriver>({._driver = addDriver(car, recipe, washed.Driver)});
    return car.Add<CarWashCarController>({._winParticle = shine, ._wheels = wheels});
}

Ref<CarWashBrushController> addTopBrush(Builder tunnel, Ref<Camera> camera) {
    const Builder brush = tunnel.Child("TopBrush").At({0, 0, BrushZ});
    const Vec3 axle{0, WashTunnel::TopBrushRadius, 0};
    const MeshPtr roller = topRollerMesh();
    // The sponge turns about its own +Z, which lies across the tunnel.
    const Builder sponge = brush.Child("Sponge").At(axle).Turned({0, 90, 0}).Shows(roller);
    // A hanger at each end of the axle, inside the tunnel's vault even at the brush's highest.
    const MeshPtr hanger = CachedMesh("CarWash/Hanger", [] {
        Model block;
        block.Add(RoundedBox({0.16f, 0.26f, 0.28f}, 0.06f)).Painted(Palette::Yellow).Glossy(0.5f);
        block.Add(Cylinder(0.08f, 0.04f)).Along(Axis::Right).At({0.09f, 0, 0}).Painted(Palette::Steel);
        return block.Build();
    });
    for (const float side : {-1.0f, 1.0f}) {
        brush.Child("Hanger")
            .At(axle + Vec3(side * (WashTunnel::TopBrushLength / 2 + 0.1f), 0, 0))
            .Turned({0, side > 0 ? 0.0f : 180.0f, 0})
            .Shows(hanger);
    }

    std::vector<ObjectRef> emitters;
    for (const float x : {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f}) {
        emitters.push_back(brush.Child("Emitter").At(axle + Vec3(x, 0, 0)).Turned({90, 0, 0}));
    }
    brush.Add<TouchSplash>(
        {._splash = Effects::Splash(brush.Child("Splash").At(axle), {.Scale = 1.4f, .Tint = Palette::White})});
    const Effects::Effect bubbles =
        Effects::Foam(brush.Child("Bubbles").At(axle), {.Scale = 1.2f, .Starts = Effects::Start::WhenShown});
    return brush.Add<CarWashBrushController>({
        ._raycastLength = 0.62f,
        ._frameCount = 20,
        ._mainCamera = camera,
        ._rotatingSponge = sponge,
        ._stencilprefabSmall = foamTemplate(tunnel, "TopFoam", TopFoamReach),
        ._bubbleParticles = bubbles,
        ._frontEmitter = brush.Child("FrontEmitter").At(axle).Turned({0, 180, 0}),
        ._emitters = emitters,
    });
}

void addSideBrush(Builder tunnel, float side, ObjectRef foam) {
    const Builder brush = tunnel.Child("SideBrush").At({side * SideBrushX, 0, SideBrushZ});
    const MeshPtr roller = sideRollerMesh();
    const Builder sponge =
        brush.Child("Sponge").At({0, WashTunnel::SideBrushLength / 2 + 0.1f, 0}).Turned({-90, 0, 0}).Shows(roller);
    std::vector<ObjectRef> emitters;
    for (const float height : {0.45f, 0.85f}) {
        emitters.push_back(brush.Child("Emitter").At({0, height, 0}).Turned({0, -side * 90, 0}));
    }
    brush.Add<CapsuleCollider>(
        {._center = {0, 1, 0}, ._radius = WashTunnel::SideBrushRadius + 0.05f, ._height = 2, ._isTrigger = true});
    brush.Add<CarWashVerticalBrushController>({
        ._rotatingSponge = sponge,
        ._verticalStencilPrefab = foam,
        ._cleanEmitters = emitters,
        ._rotateSpeed = {0, 0, side * 200},
    });
}

void addMarkers(Builder tunnel) {
    tunnel.Child("SpeedUpCollider").At({0, 1, SpeedUpZ}).Add<BoxCollider>({._size = {3, 2, 0.1f}, ._isTrigger = true});
    tunnel.Child("WinCollider").At({0, 1, WinZ}).Add<BoxCollider>({._size = {3, 2, 0.1f}, ._isTrigger = true});
    // Across the tunnel at the brush, so that the brush keeps pace with the finger.
    tunnel.Child("TouchCollider").At({0, 2, BrushZ}).Add<BoxCollider>({._size = {24, 12, 0.05f}, ._isTrigger = true});
    tunnel.Child("GroundCollider")
        .At({0, -0.5f, 0})
        .OnLayer(CarWashBrushController::HeightLayer)
        .Add<BoxCollider>({._size = {6, 1, 30}});
}

void describe(Builder level) {
    const Builder tunnel = level.Child("Tunnel").At(TunnelPlace.Position).Turned({0, TunnelPlace.Yaw, 0});

    const Ref<Camera> camera = LevelCamera(level, BrushView);
    const Builder closing = level.Child("ClosingView").At(ClosingView.Position()).Turned(ClosingView.Euler());
    const auto cameraMove = camera->Object()->Add<CarWashCameraController>({._winTransform = closing});

    const Ref<CarWashBrushController> brush = addTopBrush(tunnel, camera);
    const Builder sideFoam = foamTemplate(tunnel, "SideFoam", SideFoamReach, SideFoamJoinsWithin);
    addSideBrush(tunnel, -1, sideFoam);
    addSideBrush(tunnel, 1, sideFoam);
    addMarkers(tunnel);

    level.Add<CarWashGameController>({
        ._mainCamera = camera,
        ._smallCarController = addCar(tunnel, carOf(CarWashData::Car::SmallBlue)),
        ._vanCarController = addCar(tunnel, carOf(CarWashData::Car::SedanBlack)),
        ._muscleCarController = addCar(tunnel, carOf(CarWashData::Car::MuscleBlue)),
        ._brushController = brush,
        ._cameraController = cameraMove,
        ._tutorialController = RubHint(level, "HINT_CAR_WASH", Spot(brush->_rotatingSponge), {0, 260}),
    });
}

/// Models what `describe` shows but its small parts: the three cars, their films and their drivers.
void ready() {
    foamMesh();
    topRollerMesh();
    sideRollerMesh();
    for (const auto style : {CarWashData::Car::SmallBlue, CarWashData::Car::SedanBlack, CarWashData::Car::MuscleBlue}) {
        const WashedCar& washed = carOf(style);
        const CarLook look = Vehicles::LookOf(washed.Clean).Cleaned();
        Vehicles::ReadyCar(look, WashedCarOptions);
        ReadyCarFilms(look);
        People::ReadyPerson(People::Cast::Customer(washed.Driver));
    }
}

} // namespace

void AddCarWashLevel() {
    LevelCatalogue::Add<CarWashGameController, CarWashData>("CarWash", describe, ready);
    // The customers drive in as muddy as they arrived at the station.
    OwnCustomers::Add("CarWash", [](const LevelDataBase& record) {
        const WashedCar& car = carOf(static_cast<const CarWashData&>(record).CarStyle);
        return Day::DayCustomer{.Car = car.Muddy, .Customer = car.Driver};
    });
}

} // namespace Pellbrook::Content
