#include "content/actors/customer_rig.h"
#include "content/clips/gestures.h"
#include "content/effects/effects.h"
#include "content/levels/level_kit.h"
#include "content/levels/windshield/muddy_glass.h"
#include "content/levels/windshield/spray_gun.h"
#include "content/models/vehicles/body_surface.h"
#include "content/models/vehicles/car.h"
#include "content/models/vehicles/mud.h"
#include "content/ui/feedback.h"
#include "content/ui/hints.h"
#include "core/level/global_object_manager.h"
#include "core/level/own_customers.h"
#include "engine/animation/clip_player.h"
#include "engine/mesh/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "forecourt/windshield/camera_offset_mover.h"
#include "forecourt/windshield/car_windshield_clean_game_controller.h"
#include "forecourt/windshield/clear_collider.h"
#include "forecourt/windshield/customer_animation_setter.h"
#include "forecourt/windshield/drag_vector_area.h"
#include "forecourt/windshield/hose_particle_collider.h"
#include "forecourt/windshield/paint_parent.h"
#include "forecourt/windshield/phase_controller.h"
#include "forecourt/windshield/shower_mover.h"
#include "forecourt/windshield/shower_raycaster.h"
#include "forecourt/windshield/stencil_generator.h"
#include "forecourt/windshield/window_painter.h"

namespace Pellbrook::Content {
namespace {

using namespace CarWindshieldClean;
using Vehicles::CarBody;
using Vehicles::Pane;

/// The three customers share a body, so that one set of muddy glass fits them all.
constexpr CarBody Body = CarBody::Sedan;
const std::array<RigModels, 3> Customers{{
    {CarSkinId::SedanBlack, CustomerSkinId::Male04},
    {CarSkinId::SedanBlue, CustomerSkinId::Female06},
    {CarSkinId::SedanOrange, CustomerSkinId::Male09},
}};

/// The passenger's half first, so that the driver's face comes clear at the end.
const std::array<GlassStretch, 2> Stretches{{{0, 0.5f}, {0.5f, 1}}};

/// How far in front of the glass the gun works.
constexpr float WorkingDistance = 0.75f;
/// Below the line of sight, so that the gun never hides the patch that it washes.
constexpr float WorkingDrop = 0.16f;
/// How far a drag reaches, as shares of the plain reach: across the gun's own stretch, and up and down the glass
/// without the gun sinking into the hood.
const Vec3 Reach{0.55f, 0.75f, 1};
constexpr float WorkingRise = 0.5f;
/// Where each gun waits, out of view below the screen's edge, in its working plane before the reach is applied.
constexpr float RestAcross = 2.3f;
const Vec3 RestFromWork{0, -1.0f, -0.35f};

/// Larger than life, so that it reads at the foot of the screen.
constexpr float GunScale = 1.35f;
/// Wider than what one touch of the water visibly wipes, so that no marker outlives the mud over it.
constexpr float MarkerRadius = 0.085f;
constexpr float RunningDropLife = 2;
const Vec3 RunningDropGravity{0, -3, 0};
const Vec2i CoatCells{16, 8};
const Vec2i SurfaceCells{4, 3};
const PaintBrush Water{.Tint = Colors::Clear, .Radius = 0.1f, .Softness = 0.45f, .Strength = 0.55f};

const Vec2 CameraFollows{0.3f, 0.25f};
constexpr float CameraPitch = 24;
constexpr float CameraDistance = 3.7f;
constexpr float CameraFieldOfView = 46;

const Vec2 DragAreaSize{2600, 2600};
/// The hint rubs over the mud that the first gun reaches, in screen pixels above the gun.
const Vec2 HintAboveGun{0, 240};
constexpr float WetMarkRadius = 0.06f;
const Color WetPatch = Color::Hex(0x1C2148, 0.24f);
const Color SkyInWater = Color::Hex(0xE4F6FF, 0.75f);
/// Above the patch, so that the beads are drawn over it.
constexpr float BeadLift = 0.002f;
struct WetBead {
    Vec2 Center; ///< As shares of the patch's radius.
    float Radius;
};
const std::array<WetBead, 3> WetBeads{{{{-0.3f, 0.25f}, 0.013f}, {{0.35f, -0.1f}, 0.009f}, {{0, -0.45f}, 0.007f}}};
constexpr int BeadSegments = 10;

struct GlassInPlayFields {
    Ref<PhaseController> _phase;
    Ref<MeshCollider> _collider;
};

/// The water passes over a stretch of glass while its phase is not being played, so that nothing is washed whose
/// markers are not counted, and so that it reaches the stretch that is.
class GlassInPlay : public Authored<GlassInPlayFields> {
    void OnCreate() override {
        _collider->SetEnabled(false);
        _phase->OnStart.Subscribe(this, [this] { _collider->SetEnabled(true); });
        _phase->OnClean.Subscribe(this, [this] { _collider->SetEnabled(false); });
    }
};

struct RunOffFields {
    Ref<PhaseController> _phase;
    ObjectRef _water;
};

/// When a stretch of glass comes clean, the last of the water runs off its foot onto the hood, so that the pause
/// before the next stretch is not still.
class RunOff : public Authored<RunOffFields> {
    void OnCreate() override {
        _phase->OnClean.Subscribe(this, [this] { _water->SetActive(true); });
    }
};

/// A customer who has come in with a request has been heard: the speech bubble goes.
class HeardCustomer : public Component {
    void OnCreate() override {
        if (const ObjectRef car = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::CustomerCar)) {
            car->Get<CustomerCar>()->PlayMessage(EmojiType::None);
        }
    }
};

struct HandedOnCarFields {
    std::vector<Ref<PhaseController>> _phases;
    std::vector<Clips::Gesture> _gestures; ///< One for each phase, as it comes clean.
};

/// A visitor's car that the day hands on stands in for the level's own: it has been down the same muddy lanes, and its
/// driver answers each clean stretch of glass as the level's own customer does. The mud stays on the body when the
/// glass is clean, as it would. The level's own car comes dressed, and is left alone.
class HandedOnCar : public Authored<HandedOnCarFields> {
    void OnCreate() override {
        const ObjectRef car = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::CustomerCar);
        if (!car || car->Find("Mud")) {
            return;
        }
        _car = car->Get<CustomerCar>();
        if (_car->IsMotorcycle()) {
            return;
        }
        const Vehicles::CarLook look = Vehicles::LookOf(_car->CarSkinId());
        if (!look.Dirty) {
            Builder(car).Child("Mud").Shows(Vehicles::CarMudMesh(look.Body));
        }
        for (std::size_t index = 0; index < _phases.size(); ++index) {
            _phases[index]->OnClean.Subscribe(this, [this, index] { answer(_gestures.at(index)); });
        }
    }

    void answer(Clips::Gesture gesture) {
        if (_car) {
            const ClipPtr clip = Clips::Perform(gesture, StanceIn(_car->CarSkinId()));
            _car->CustomerSkin()->ClipPlayer()->Play(clip, AnswerFadeSeconds);
        }
    }

    static constexpr float AnswerFadeSeconds = 0.25f;
    Ref<CustomerCar> _car;
};

/// Where a gun works: between the camera and the middle of its stretch, and a little below the line of sight, so that
/// the player sees the water rise from it onto the glass.
struct WorkingPlace {
    Vec3 Position;
    Quat Rotation; ///< Its +Z aims at the glass; its +X is the screen's right and its +Y the screen's up.
};

WorkingPlace workingPlace(const Pane& windshield, GlassStretch stretch, Vec3 eye) {
    const Vec3 aim = OnGlass(windshield, (stretch.From + stretch.To) / 2, WorkingRise);
    const Vec3 position = aim + Normalized(eye - aim) * WorkingDistance - Axis::Up * WorkingDrop;
    return {position, LookRotation(aim - position, Axis::Up)};
}

/// A splash of water on the paint: a darker wet patch, which shows on light paint, and the sky caught in its beads,
/// which shows on dark paint.
Model wetMarkModel() {
    Model model;
    model.Add(Polygon(Vehicles::Blot(7, {0, 0}, Vec2(WetMarkRadius))))
        .Turned({90, 0, 0})
        .Painted({.Tint = WetPatch, .Gloss = 0.9f, .Shade = 0});
    for (const WetBead& bead : WetBeads) {
        model.Add(Polygon(Shifted(Circle(bead.Radius, BeadSegments), bead.Center * WetMarkRadius)))
            .Turned({90, 0, 0})
            .At({0, BeadLift, 0})
            .Painted({.Tint = SkyInWater, .Gloss = 0.9f, .SelfLight = 0.6f, .Shade = 0});
    }
    return model;
}

ObjectTemplate wetMark() {
    return {"WetMark", [](Builder mark) {
                const MeshPtr mesh = CachedMesh("Windshield/WetMark", [] { return wetMarkModel().Build(); });
                MaterialSettings settings{.Blend = BlendMode::Alpha, .Decal = true};
                mark.Shows(mesh, Materials::Make(settings));
            }};
}

/// The hood in front of the glass, where stray water leaves wet marks.
Ref<StencilGenerator> addHood(Builder root) {
    const Vehicles::CarRecipe& car = Vehicles::RecipeOf(Body);
    const MeshPtr skin = CachedMesh("Windshield/HoodSkin", [&car] {
        const Rect area{{-car.HalfWidth() + 0.2f, car.Cabin.FootFront + 0.05f},
                        {car.HalfWidth() - 0.2f, car.Nose() - 0.35f}};
        Model model;
        model.Add(Vehicles::BodySurface(car).Band(Vehicles::Face::Top, area, {6, 6}, 0.012f));
        return model.Build();
    });
    const Builder hood = root.Child("Hood").With<MeshCollider>({._mesh = skin});
    return hood.Add<StencilGenerator>({._stencilPrefab = wetMark(), ._parent = root.Child("WetMarks")});
}

void addCars(Builder root, std::vector<ObjectRef>& variants) {
    for (std::size_t index = 0; index < Customers.size(); ++index) {
        const Builder variant = root.Child(EnumName(static_cast<CarType>(index)))
                                    .At(Layout::Parked.Position)
                                    .Turned({0, Layout::Parked.Yaw, 0})
                                    .Inactive();
        // A customer's car that a visitor left at the pump is washed in its place.
        const Ref<CustomerCar> customer = StandInCar(variant, Arrival::IsThere, Customers[index]);
        Builder(customer->Object()).Child("Mud").Shows(Vehicles::CarMudMesh(Body));
        variants.push_back(variant);
    }
}

struct Glass {
    Ref<PaintParent> Pane;
    Ref<MeshCollider> Collider;
    Ref<MeshRenderer> Mud;
    Ref<MeshRenderer> Shine;
};

Glass addGlass(Builder root, const Pane& windshield, int index) {
    const GlassStretch stretch = Stretches[static_cast<std::size_t>(index)];
    const MeshPtr coat = CachedMesh(fmt::format("Windshield/MudCoat/{}", index),
                                    [&] { return MudCoat(windshield, stretch, CoatCells); });
    // The water's casts sweep the collider's triangles every frame, and so it is coarser than what is seen.
    const MeshPtr surface = CachedMesh(fmt::format("Windshield/MudSurface/{}", index),
                                       [&] { return MudCoat(windshield, stretch, SurfaceCells); });
    const Builder glass = root.Child(fmt::format("MuddyGlass{}", index)).Shows(coat, Materials::Transparent());
    glass.Object()->Get<MeshRenderer>()->OwnMaterial().SetPicture(MudPicture(index + 1));
    glass.Add<PaintCanvas>();
    const Ref<MeshCollider> collider = glass.Add<MeshCollider>({._mesh = surface});

    const MeshPtr shine = CachedMesh(fmt::format("Windshield/Shine/{}", index), [&] {
        Model model;
        const float start = stretch.From + 0.16f;
        model.Add(FixedShape(windshield.Streak(start, 0.07f)))
            .Painted({.Tint = Colors::White.WithAlpha(0.4f), .Gloss = 0, .SelfLight = 0.9f, .Shade = 0});
        model.Add(FixedShape(windshield.Streak(start + 0.12f, 0.025f)))
            .Painted({.Tint = Colors::White.WithAlpha(0.45f), .Gloss = 0, .SelfLight = 0.9f, .Shade = 0});
        return model.Build();
    });
    const Builder shineObject = root.Child(fmt::format("Shine{}", index)).Shows(shine, Materials::Transparent());
    const Ref<MeshRenderer> shineRenderer = shineObject.Object()->Get<MeshRenderer>();
    shineRenderer->SetEnabled(false);
    return {glass.Add<PaintParent>(), collider, glass.Object()->Get<MeshRenderer>(), shineRenderer};
}

Ref<ClearColliderParent> addMarkers(Builder root, const Pane& windshield, int index) {
    const Builder parent = root.Child(fmt::format("DirtMarkers{}", index)).Inactive();
    for (const Vec3& point : MarkerPoints(windshield, Stretches[static_cast<std::size_t>(index)])) {
        parent.Child("Dirt")
            .At(point)
            .With<SphereCollider>({._radius = MarkerRadius, ._isTrigger = true})
            .With<ClearCollider>();
    }
    return parent.Add<ClearColliderParent>();
}

/// The water that is left runs down the glass from high on it, in beads that slide along the glass itself.
constexpr float RunOffFrom = 0.75f;
constexpr float RunOffTo = 0.1f;
constexpr float RunOffLift = 0.02f;
/// The share of the stretch's width along which it runs.
constexpr float RunOffWidth = 0.8f;
constexpr float RunOffSeconds = 1.8f;

void addRunOff(Builder root, const Pane& windshield, int index, Ref<PhaseController> phase) {
    const GlassStretch stretch = Stretches[static_cast<std::size_t>(index)];
    const float middle = (stretch.From + stretch.To) / 2;
    const float width =
        glm::length(OnGlass(windshield, stretch.To, RunOffFrom) - OnGlass(windshield, stretch.From, RunOffFrom));
    const Vec3 top = OnGlass(windshield, middle, RunOffFrom, RunOffLift);
    const Vec3 downTheGlass = OnGlass(windshield, middle, RunOffTo, RunOffLift) - top;
    const Builder water =
        root.Child(fmt::format("RunOff{}", index)).At(top).Turned({0, Layout::Parked.Yaw, 0}).Inactive();
    const Effects::Effect drops =
        Effects::Splash(water, {.Starts = Effects::Start::WhenShown, .Area = Vec3(width * RunOffWidth, 0.01f, 0.01f)});
    // They run as far as the foot of the glass, at the pace of water on a slope.
    constexpr float LifeSeconds = 1.2f;
    const float speed = glm::length(downTheGlass) / LifeSeconds;
    for (ParticleStyle& style : drops->_styles) {
        style.Burst = 6;
        style.Rate = 40;
        style.Duration = RunOffSeconds;
        style.Direction = glm::inverse(FromEuler({0, Layout::Parked.Yaw, 0})) * Normalized(downTheGlass);
        style.Spread = 2;
        style.Speed = {speed * 0.6f, speed};
        style.Life = {LifeSeconds * 0.8f, LifeSeconds};
        style.Size = {0.03f, 0.05f};
        style.Gravity = {};
        style.Impact = ParticleImpact::Passes;
    }
    root.Child(fmt::format("RunOffOnClean{}", index)).Add<RunOff>({._phase = phase, ._water = water});
}

struct GunParts {
    Ref<ShowerMover> Mover;
    ObjectRef Start;
};

struct GunSetting {
    Ref<DragVectorArea> DragArea;
    Ref<WindowPainter> Painter;
    Ref<CarWindshieldCleanGameController> Controller;
    Vec3 Eye;
};

GunParts addGun(Builder root, const Pane& windshield, int index, const GunSetting& setting) {
    const WorkingPlace place = workingPlace(windshield, Stretches[static_cast<std::size_t>(index)], setting.Eye);
    const Builder plane =
        root.Child(fmt::format("GunPlane{}", index)).At(place.Position).Turned(ToEuler(place.Rotation)).Scaled(Reach);
    const Builder start = plane.Child("Start");
    // On the screen the first gun comes in from the left, and the second from the right.
    const float side = index == 0 ? -1.0f : 1.0f;
    const Builder nozzle = plane.Child(fmt::format("Gun{}", index))
                               .At(RestFromWork + Vec3(side * RestAcross, 0, 0))
                               .Scaled(1.0f / Reach)
                               .Inactive();
    SprayGun(nozzle.Child("Model").Scaled(GunScale));
    const Builder jet = nozzle.Child("Jet").At(Vec3(0, 0.005f, LanceTip) * GunScale);
    const Effects::Effect water = Effects::WaterJet(jet, {.Scale = 0.6f});
    // The drops live on after they splash off the glass, and run down onto the hood.
    for (ParticleStyle& style : water->_styles) {
        style.Life = {style.Life.Min * RunningDropLife, style.Life.Max * RunningDropLife};
        style.Gravity = RunningDropGravity;
    }
    jet.Add<HoseParticleCollider>({._windowPainter = setting.Painter});
    jet.Add<ShowerRaycaster>({._windowPainter = setting.Painter, ._subemitterParent = root});
    const Ref<ShowerMover> mover = nozzle.Add<ShowerMover>({
        ._gameController = setting.Controller,
        ._hoseWaterParticle = water,
        ._dragArea = setting.DragArea,
        ._startPosition = start,
    });
    return {mover, start};
}

void describe(Builder root) {
    const Pane windshield = Vehicles::Windshield(Vehicles::RecipeOf(Body));
    const Vec3 glassMiddle = OnGlass(windshield, 0.5f, 0.5f);

    const Builder follower = root.Child("CameraOffset")
                                 .With<CameraOffsetMover>({._referencePoint = root.Child("GlassMiddle").At(glassMiddle),
                                                           ._moveRatio = CameraFollows});
    const View view{glassMiddle + Vec3(0, -0.05f, 0), CameraPitch, 180, CameraDistance, CameraFieldOfView};
    const Ref<Camera> camera = LevelCamera(follower, view);

    std::vector<ObjectRef> variants;
    addCars(root, variants);
    root.Add<HeardCustomer>();
    const Ref<StencilGenerator> hood = addHood(root);

    const Ref<DragVectorArea> dragArea = OverlayCanvas(root.Child("Ui"), CanvasOrder::Level)
                                             .Child("DragArea")
                                             .Place({0, 0}, DragAreaSize)
                                             .Add<DragVectorArea>();
    const Ref<Emotion> emote = EmoteOverlay(root);
    const Ref<WindowPainter> painter = root.Add<WindowPainter>({._brush = Water});
    const Ref<CarWindshieldCleanGameController> controller = root.Add<CarWindshieldCleanGameController>({
        ._camera = camera,
        ._stencilGenerator = hood,
        ._carVariants = variants,
    });

    const std::array<EmotionType, 2> emotes{EmotionType::Smile, EmotionType::Star};
    const std::array<Clips::Gesture, 2> gestures{Clips::Gesture::Pleased, Clips::Gesture::Thanks};
    std::vector<ObjectRef> starts;
    for (int index = 0; index < static_cast<int>(Stretches.size()); ++index) {
        const Glass glass = addGlass(root, windshield, index);
        const GunParts gun = addGun(root, windshield, index, {dragArea, painter, controller, view.Position()});
        const Builder win = root.Child(fmt::format("Win{}", index))
                                .At(OnGlass(windshield, (Stretches[index].From + Stretches[index].To) / 2, 0.5f, 0.1f));
        const Ref<PhaseController> phase = root.Child(fmt::format("Phase{}", index))
                                               .Add<PhaseController>({
                                                   ._showerMover = gun.Mover,
                                                   ._clearColliderParent = addMarkers(root, windshield, index),
                                                   ._winParticle = Effects::Sparkle(win, {.Scale = 0.7f}),
                                                   ._visibleTarget = {glass.Shine},
                                                   ._invisibleTarget = {glass.Mud},
                                                   ._cameraMover = follower.Object()->Get<CameraOffsetMover>(),
                                                   ._emotion = emote,
                                                   ._emotionType = emotes[index],
                                               });
        addRunOff(root, windshield, index, phase);
        root.Child(fmt::format("GlassInPlay{}", index))
            .Add<GlassInPlay>({._phase = phase, ._collider = glass.Collider});
        for (const ObjectRef& variant : variants) {
            variant->Add<CustomerAnimationSetter>(
                {._clip = Clips::Perform(gestures[index], Clips::Stance::Car), ._phaseController = phase});
        }
        controller->_phaseList.push_back(phase);
        starts.push_back(gun.Start);
    }
    std::vector<Ref<PhaseController>> phases(controller->_phaseList.begin(), controller->_phaseList.end());
    root.Add<HandedOnCar>({._phases = phases, ._gestures = {gestures.begin(), gestures.end()}});
    controller->_tutorialController = RubHint(root, "HINT_WINDSHIELD", Spot(starts.front(), HintAboveGun), {170, 0});
}

} // namespace

void AddWindshieldLevel() {
    LevelCatalogue::Add<CarWindshieldCleanGameController, CarWindshieldCleanData>("Windshield", describe);
    OwnCustomers::Add("Windshield", [](const LevelDataBase& record) {
        const RigModels& models =
            Customers.at(static_cast<std::size_t>(static_cast<const CarWindshieldCleanData&>(record).Car()));
        return Day::DayCustomer{.Car = models.Car, .Customer = models.Customer};
    });
}

} // namespace Pellbrook::Content
