#include "content/clips/gestures.h"
#include "content/effects/effects.h"
#include "content/levels/changetire/tyre_owner.h"
#include "content/levels/changetire/tyre_tools.h"
#include "content/levels/changetire/tyre_wear.h"
#include "content/levels/changetire/wrench_at_work.h"
#include "content/levels/level_kit.h"
#include "content/models/people/cast.h"
#include "content/models/people/people.h"
#include "content/models/props/street_furniture.h"
#include "content/models/vehicles/car.h"
#include "content/ui/feedback.h"
#include "content/ui/hint_hand.h"
#include "content/ui/hints.h"
#include "content/ui/sprite_cache.h"
#include "content/ui/ui_kit.h"
#include "core/level/own_customers.h"
#include "core/localization/localization_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/mesh/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "forecourt/changetire/change_tire_game_controller.h"
#include "forecourt/changetire/inner/put_on_tire_game.h"
#include "forecourt/changetire/inner/take_off_slide_tire_game.h"
#include "forecourt/changetire/inner/take_off_tire_game.h"
#include "forecourt/changetire/nut.h"
#include "forecourt/changetire/put_on_tire.h"
#include "forecourt/changetire/take_off_slide_tire.h"
#include "forecourt/changetire/take_off_tire.h"
#include "forecourt/changetire/tool.h"
#include "forecourt/changetire/tutorial_3d_drag.h"

namespace Pellbrook::Content {
namespace {

using namespace ChangeTire;
namespace TireGames = ChangeTire::Inner;
using Vehicles::CarLook;
using Vehicles::CarRecipe;

/// The car stands in front of the garage with its nose to the road, so its left side faces the camera (+Z). The
/// wheel that is changed is the front left one, on the jack.
const Layout::Spot CarPlace = Layout::Workshop;

/// Every model is placed so that its front left hub lies here, in the car's space: the jack lifts the front until
/// it does, and the rear wheels stay on the ground. It is high enough that even the largest wheel clears the ground.
const Vec3 HubInCar{-0.97f, 0.6f, 1.2f};

/// How far the face that carries the nuts stands out from a full-size wheel's middle.
constexpr float NutFaceOffset = 0.125f;
constexpr float NutCircleRadius = 0.085f;
constexpr int NutCount = 5;
/// A nut that is not yet screwed in stands this far proud of its seat.
constexpr float LooseNutProud = 0.02f;

/// The wheel's frame: its local -x points out of the car, towards the camera.
const Vec3 WheelFrameAngles{0, CarPlace.Yaw, 0};

Vec3 faceCenter() {
    return CarPlace.ToWorld(HubInCar + Vec3(-NutFaceOffset, 0, 0));
}

/// Into a parent that is turned by `parent`, so that the child ends up turned by `wanted` in the world.
Vec3 turnWithin(Quat parent, Quat wanted) {
    return ToEuler(glm::inverse(parent) * wanted);
}

// The wheels' ways, in the wheel frame: off the hub towards the camera, then out of view to either side. The new
// wheel comes in from behind the car, carried past the waiting customer on the camera's side.
const Vec3 OffTheHub{-0.32f, 0, 0};
const Vec3 OutToTheLeft{-0.5f, -0.04f, 1.9f};
const Vec3 InFromTheRight{-1.0f, -0.04f, -1.9f};
const Vec3 SlideEnd{-0.3f, 0, 0};

// The car models, in the order of `CarKind`.
constexpr std::array CarModels{CarSkinId::MediumRed, CarSkinId::MuscleBlue, CarSkinId::PoliceWhite,
                               CarSkinId::SedanOrange, CarSkinId::TaxiYellow};
/// Who brings each of them in: the customers of the days on which the tyre is changed.
constexpr std::array CarOwners{CustomerSkinId::Female10, CustomerSkinId::Male07, CustomerSkinId::Male12,
                               CustomerSkinId::Female04, CustomerSkinId::Male02};

/// Each car stands on the jack with its front left wheel off, which the level turns itself.
const Vehicles::CarOptions OnTheJack{.MissingWheel = 0, .RollingWheels = false};

/// Both wheels are alloys, at the size of the largest model's; `WheelScale` brings them down for the others.
CarLook wheelLook() {
    return Vehicles::LookOf(CarSkinId::SedanOrange);
}
float rimScale() {
    return Vehicles::RecipeOf(Vehicles::CarBody::Medium).WheelRadius / wheelLook().Recipe().WheelRadius;
}

// Views in the world. The camera looks along -Z, a little from the car's front; the wheel view and the closing view
// also take in the customer who waits beside the car.
const Vec3 HubPoint = CarPlace.ToWorld(HubInCar);
const View CarView{CarPlace.ToWorld({0, 1.9f, 0.3f}), 9, 198, 9.5f, 46};
const View TireView{HubPoint + Vec3(-0.4f, 0.3f, 0), 15, 204, 4.8f, 46};
const View ZoomView{faceCenter() + Vec3(0.01f, 0.0f, 0), 14, 192, 0.95f, 46};
const View EndView{HubPoint + Vec3(-0.7f, 0.35f, 0), 12, 162, 5.2f, 46};
constexpr float FlightSeconds = 1.2f;

/// Where the wrench waits: its tip a little below the hub and in front of the nuts.
constexpr float TipBelowHub = 0.03f;
constexpr float TipBeforeFace = 0.075f;

SpritePtr targetRing() {
    constexpr float Units = 128;
    return SharedSprite("NutTarget", {.Size = Vec2(Units)}, [](Painter& painter) {
        painter.FillOutlined(FlatShape::Circle({0, 0}, 48).Stroked(12), Hues::Green.Top, 5, UiColors::Ink);
    });
}

/// One nut on a wheel, at `angle` degrees round from the top; `proud` lifts it off its seat.
Ref<Nut> addNut(Builder wheel, int index, float proud, Quat wheelWorld) {
    const float angle = glm::radians(360.0f * static_cast<float>(index) / NutCount);
    const Vec3 inWorld{std::sin(angle) * NutCircleRadius, std::cos(angle) * NutCircleRadius,
                       TyreTools::WheelNutLength / 2 + proud};
    const Quat alongAxle = FromEuler({90, 0, 0});
    const Builder nut =
        wheel.Child("Nut").At(glm::inverse(wheelWorld) * inWorld).Turned(turnWithin(wheelWorld, alongAxle));
    const MeshPtr nutMesh = CachedMesh("ChangeTire/Nut", [] { return TyreTools::WheelNut().Build(); });
    const Builder model = nut.Child("Model").Shows(nutMesh);
    const auto collider = nut.Add<BoxCollider>(
        {._size = Vec3(2.4f * TyreTools::WheelNutRadius, TyreTools::WheelNutLength, 2.4f * TyreTools::WheelNutRadius)});

    const Builder mark = nut.Child("Target").At({0, TyreTools::WheelNutLength, 0});
    const UiBuilder canvas = WorldCanvas(mark, Vec2(128), 0.07f, CanvasSpace::FacingCamera);
    canvas.Get<Canvas>()->_showsThrough = true;
    canvas.Child("Ring").Shows(targetRing());
    const auto group = canvas.Object()->Add<CanvasGroup>({._alpha = 0, ._blocksPointer = false});

    const Effects::Effect glint =
        Effects::Sparkle(nut.Child("Glint"), {.Scale = 0.09f, .Starts = Effects::Start::WhenShown});
    return nut.Add<Nut>({._model = model->Get<MeshRenderer>(),
                         ._target = group,
                         ._collider = collider,
                         ._fixMaterial = Materials::Lit(Color::Hex(0xFFE08A)),
                         ._particle = glint});
}

struct Wheel {
    Builder Holder; ///< Scaled to the car.
    Builder Model;  ///< What moves.
    std::vector<Ref<Nut>> Nuts;
};

enum class Tread { Worn, New };

/// The old wheel's tyre has run bald, and the new one's tread stands deep, so that the two read apart at a glance.
MeshPtr treadMesh(Tread tread) {
    const float radius = wheelLook().Recipe().WheelRadius;
    if (tread == Tread::Worn) {
        return CachedMesh("ChangeTire/BaldTread", [radius] { return TyreWear::BaldTread(radius).Build(); });
    }
    return CachedMesh("ChangeTire/DeepTread", [radius] { return TyreWear::DeepTread(radius).Build(); });
}

/// A wheel whose nut face lies on the hub's face; its nuts are apart from its mesh, `proud` off their seats.
Wheel addWheel(Builder level, std::string name, const CarLook& look, Tread tread, float proud, Vec3 start = {}) {
    const Builder holder = level.Child(std::move(name)).At(faceCenter()).Turned(WheelFrameAngles);
    const Builder model = holder.Child("Model").At(start);
    const Builder rim = model.Child("Rim")
                            .At({NutFaceOffset * rimScale(), 0, 0})
                            .Scaled(rimScale())
                            .Shows(Vehicles::CarWheelMesh(look, -1, false));
    rim.Child("Tread").Shows(treadMesh(tread));
    Wheel wheel{holder, model, {}};
    for (int index = 0; index < NutCount; ++index) {
        wheel.Nuts.push_back(addNut(model, index, proud, FromEuler(WheelFrameAngles)));
    }
    return wheel;
}

/// Sets the car down so that its front left hub lies on `HubInCar` and its rear wheels on the ground.
void placeOnJack(Builder car, const CarRecipe& recipe) {
    const Vec3 front = recipe.WheelCenter(0);
    const float wheelbase = front.z - recipe.WheelCenter(2).z;
    const float pitch = glm::degrees(std::asin((HubInCar.y - recipe.WheelRadius) / wheelbase));
    const Quat tilt = FromEuler({-pitch, 0, 0});
    car->SetLocalPosition(HubInCar - tilt * front);
    car->SetLocalRotation(tilt);
}

// The jack goes in from the camera's side, just behind the lifted wheel, its handle out and along to the rear.
constexpr float JackUnderSill = 0.32f;
constexpr float JackBehindWheel = 0.2f;
const Vec3 JackTurn{0, -60, 0};
/// Along the jack's own x, from its origin.
constexpr float JackSaddleAhead = 0.24f;

/// Puts the jack under the sill of a car that `placeOnJack` has set down, its saddle up against the body.
void addJack(Builder group, ObjectRef car, const CarRecipe& recipe) {
    const Vec3 underSill{-recipe.HalfWidth() + JackUnderSill, recipe.Sill,
                         recipe.FrontAxle - recipe.WheelRadius - JackBehindWheel};
    const Vec3 saddle = car->LocalPosition() + car->LocalRotation() * underSill;
    const Vec3 origin = Vec3(saddle.x, 0, saddle.z) - FromEuler(JackTurn) * Vec3(JackSaddleAhead, 0, 0);
    // Heights are kept to the centimetre, so that models of about the same sill share a mesh.
    const int centimetres = static_cast<int>(std::round(saddle.y * 100));
    const MeshPtr jack = CachedMesh(fmt::format("ChangeTire/Jack{}", centimetres), [centimetres] {
        return TyreTools::TrolleyJack(static_cast<float>(centimetres) / 100).Build();
    });
    group.Child("Jack").At(origin).Turned(JackTurn).Shows(jack);
}

// The owner stands back from the car's side, just behind the lifted wheel and clear of the jack's handle, half turned
// to the wheel.
constexpr float OwnerOutFromSide = 0.45f;
constexpr float OwnerBehindAxle = 1.3f;
const Vec3 OwnerLooksTowards{-0.8f, 0, 1};

/// The customer who waits beside the car, turned to the wheel.
Ref<ClipPlayer> addOwner(Builder group, const CarRecipe& recipe, CustomerSkinId who) {
    const Vec3 place{-recipe.HalfWidth() - OwnerOutFromSide, 0, recipe.FrontAxle - OwnerBehindAxle};
    const Builder figure = group.Child("Owner").At(place).Facing(place + OwnerLooksTowards);
    const Ref<ClipPlayer> player = People::AddPerson(figure, People::Cast::Customer(who), People::DetailLevel::CloseUp,
                                                     Clips::Perform(Clips::Gesture::Idle));
    People::AddFootShadow(figure);
    return player;
}

struct Cars {
    std::vector<ObjectRef> Models;
    std::vector<Ref<ClipPlayer>> Owners;
};

Cars addCars(Builder level) {
    const Builder cars = level.Child("Cars").At(CarPlace.Position).Turned({0, CarPlace.Yaw, 0});
    Cars built;
    for (std::size_t kind = 0; kind < CarModels.size(); ++kind) {
        // Each model comes with its own jack, set to the height of its sill, and its owner.
        const CarSkinId id = CarModels[kind];
        const Builder group = cars.Child(EnumName(id));
        const Builder car = group.Child("Body");
        const CarLook look = Vehicles::LookOf(id);
        Vehicles::BuildCar(car, look, OnTheJack);
        placeOnJack(car, look.Recipe());
        addJack(group, car, look.Recipe());
        built.Owners.push_back(addOwner(group, look.Recipe(), CarOwners[kind]));
        built.Models.push_back(group);
    }
    const MeshPtr tyres = CachedMesh("ChangeTire/Tyres", [] { return Props::TyreStack(3).Build(); });
    level.Child("Spares").At(CarPlace.ToWorld({2.6f, 0, 1.6f})).Shows(tyres);
    return built;
}

/// Models what `addCars` shows but the jacks and the spares, which are small: most of what the level models.
void readyCars() {
    for (std::size_t kind = 0; kind < CarModels.size(); ++kind) {
        Vehicles::ReadyCar(Vehicles::LookOf(CarModels[kind]), OnTheJack);
        People::ReadyPerson(People::Cast::Customer(CarOwners[kind]));
    }
}

ChangeTireCam::Fields addCameras(Builder level) {
    const Ref<Camera> camera = LevelCamera(level, CarView);
    return ChangeTireCam::Fields{
        ._camera = camera,
        ._brain = camera->Object()->Add<CameraBrain>({._defaultBlend = {BlendStyle::EaseInOut, FlightSeconds}}),
        ._vcam = {._vcamCar = LevelShot(level, "CarView", CarView, ShotIs::Live),
                  ._vcamTire = LevelShot(level, "TireView", TireView),
                  ._vcamZoom = LevelShot(level, "ZoomView", ZoomView),
                  ._vcamEnd = LevelShot(level, "EndView", EndView)},
    };
}

/// The knock as the wrench takes a nut, a little larger than the nut.
constexpr float KnockScale = 0.08f;

Ref<Tool> addWrench(Builder level, Ref<TouchArea> touchArea) {
    const Vec3 tip = faceCenter() + Vec3(0, -TipBelowHub, TipBeforeFace);
    // Each step shows it when the player may take it up.
    const Builder wrench = level.Child("Wrench").At(tip - TyreTools::WrenchTip).Inactive();
    const MeshPtr mesh = CachedMesh("ChangeTire/Wrench", [] { return TyreTools::ImpactWrench().Build(); });
    const Builder body = wrench.Child("Model").Shows(mesh);
    const MeshPtr socketMesh = CachedMesh("ChangeTire/Socket", [] { return TyreTools::WrenchSocket().Build(); });
    const Builder socket = body.Child("Socket").At(TyreTools::WrenchSocketAxis).Shows(socketMesh);
    const Builder tipPoint = wrench.Child("Tip").At(TyreTools::WrenchTip);
    const auto toolTouch = wrench.Add<ToolTouchArea>({._touchArea = touchArea});
    const Ref<Tool> tool = wrench.Add<Tool>({
        ._toolMover = wrench.Add<ToolMover>({._touchArea = toolTouch}),
        ._rayCaster = wrench.Add<ToolRayCaster>({._rayPoint = tipPoint}),
    });
    const Effects::Effect knock = Effects::Bump(tipPoint.Child("Knock"), {.Scale = KnockScale});
    wrench.Add<WrenchAtWork>({._tool = tool, ._body = body, ._socket = socket, ._knock = knock});
    return tool;
}

Ref<Tutorial3DDrag> slideHint(Builder level, ObjectRef wheel) {
    const UiBuilder overlay = OverlayCanvas(level.Child("SlideHint"), CanvasOrder::Hint);
    HintCaption(overlay, Localize("HINT_TIRE_SLIDE"));
    const UiBuilder content = overlay.Child("Content").Place({0, 0}, {0, 0});
    const UiBuilder figure = HintHand(content, Gesture::Swipe, Spot(wheel, {0, 60}), Spot(wheel, {0, -340}));
    return overlay.Add<Tutorial3DDrag>({._figure = figure});
}

enum class TakeOff { Nuts, Slide };

void describe(Builder level, TakeOff takeOff) {
    const ChangeTireCam::Fields cameras = addCameras(level);
    const Ref<ChangeTireCam> tireCam = level.Add<ChangeTireCam>(cameras);
    const Ref<Emotion> emotion = EmoteOverlay(level);
    const UiBuilder touchPlane =
        OverlayCanvas(level.Child("Ui"), CanvasOrder::Level).Child("TouchArea").Place({0, 0}, {2600, 2600});
    const Ref<TouchArea> touchArea = touchPlane.Add<TouchArea>();
    const Ref<Tool> tool = addWrench(level, touchArea);

    const CarLook look = wheelLook();
    const Wheel oldWheel = addWheel(level, "OldWheel", look.Soiled(), Tread::Worn, 0);
    const Wheel newWheel = addWheel(level, "NewWheel", look, Tread::New, LooseNutProud, InFromTheRight);
    newWheel.Holder->SetActive(false);
    const ObjectRef firstNewNut = newWheel.Nuts.front()->Object();

    const Ref<PutOnTire> putOn = newWheel.Holder.Add<PutOnTire>({
        ._model = newWheel.Model,
        ._completeEffect =
            Effects::Sparkle(newWheel.Holder.Child("Done").At({-0.1f, 0, 0}).Inactive(), {.Scale = 0.8f}),
        ._movePosition1 = OffTheHub,
        ._movePosition2 = {},
    });

    std::vector<Ref<TireGames::InnerGame>> games;
    if (takeOff == TakeOff::Nuts) {
        const Ref<TakeOffTire> off = oldWheel.Holder.Add<TakeOffTire>(
            {._model = oldWheel.Model, ._movePosition1 = OffTheHub, ._movePosition2 = OutToTheLeft});
        games.push_back(level.Child("TakeOffTireGame")
                            .Add<TireGames::TakeOffTireGame>({
                                ._tool = tool,
                                ._takeOffTire = off,
                                ._putOnTire = putOn,
                                ._tutorial = DragHint(level, "HINT_TIRE_NUTS", Spot(tool->RayCaster()->_rayPoint),
                                                      Spot(oldWheel.Nuts.front()->Object())),
                                ._emotion = emotion,
                            }));
    } else {
        const Builder rules = level.Child("SlideTire");
        const auto collider = oldWheel.Model.Add<SphereCollider>({._radius = 0.3f});
        const Ref<TakeOffSlideTire> slide = rules.Add<TakeOffSlideTire>({
            ._model = oldWheel.Model,
            ._movePosition1 = SlideEnd,
            ._movePosition2 = OutToTheLeft,
            ._nuts = oldWheel.Nuts,
            ._collider = collider,
        });
        games.push_back(level.Child("TakeOffSlideTireGame")
                            .Add<TireGames::TakeOffSlideTireGame>({
                                ._takeOffTire = slide,
                                ._touchArea = touchArea,
                                ._tutorial = slideHint(level, oldWheel.Model),
                                ._emotion = emotion,
                            }));
    }
    games.push_back(
        level.Child("PutOnTireGame")
            .Add<TireGames::PutOnTireGame>({
                ._tool = tool,
                ._putOnTire = putOn,
                ._tutorial = DragHint(level, "HINT_TIRE_PUT_ON", Spot(tool->RayCaster()->_rayPoint), Spot(firstNewNut)),
                ._emotion = emotion,
            }));
    for (const Ref<TireGames::InnerGame>& game : games) {
        game->_tireCam = tireCam;
    }

    const Cars cars = addCars(level);
    level.Add<TyreOwner>({
        ._takeOff = games.front(),
        ._putOn = games.back(),
        ._owners = cars.Owners,
        ._repairDelay = TireGames::PutOnTireGame::BeforeRepairSeconds,
    });
    const Ref<ChangeTireCar> car = level.Add<ChangeTireCar>({
        ._cars = cars.Models,
        ._takeOffTire = oldWheel.Holder,
        ._putOnTire = newWheel.Holder,
    });
    level.Add<ChangeTireGameController>({._tireCam = tireCam, ._innerGames = games, ._changeTireCar = car});
}

} // namespace

void AddChangeTireLevels() {
    LevelCatalogue::Add<ChangeTireGameController, ChangeTireData>(
        "ChangeTire", [](Builder root) { describe(root, TakeOff::Nuts); }, readyCars);
    LevelCatalogue::Add<ChangeTireGameController, ChangeTireData>(
        "ChangeTireSlide", [](Builder root) { describe(root, TakeOff::Slide); }, readyCars);
    const auto customerOf = [](const LevelDataBase& record) {
        const auto kind = static_cast<std::size_t>(static_cast<const ChangeTireData&>(record).Kind());
        return Day::DayCustomer{.Car = CarModels.at(kind), .Customer = CarOwners.at(kind)};
    };
    OwnCustomers::Add("ChangeTire", customerOf);
    OwnCustomers::Add("ChangeTireSlide", customerOf);
}

} // namespace Pellbrook::Content
