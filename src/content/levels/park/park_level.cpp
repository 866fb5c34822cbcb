/*
 * Builds the parking level: a lot with its kerbs and parked cars, every stage's obstacles, coins,
 * starts and spots, and a template for one drivable car. `describe` builds the stages first,
 * because the hint and the game controller both take the resulting lists, in which one index means
 * one stage throughout. The cars to drive are not placed here; the controller receives
 * `describeCar` as a template along with the places. `ready` prepares the same models beforehand,
 * so its keys, detail options and car models have to agree with those used in `describe`.
 */
#include "content/actors/customer_rig.h"
#include "content/effects/effects.h"
#include "content/levels/level_kit.h"
#include "content/levels/park/park_lot.h"
#include "content/models/vehicles/vehicles.h"
#include "content/ui/feedback.h"
#include "content/ui/hints.h"
#include "content/ui/icons.h"
#include "content/ui/plate_sprites.h"
#include "content/ui/ui_kit.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/polyline.h"
#include "engine/ui/image.h"
#include "forecourt/park/park_car.h"
#include "forecourt/park/park_car_body.h"
#include "forecourt/park/park_dollar.h"
#include "forecourt/park/park_game_controller.h"

namespace Pellbrook::Content {
namespace {

using namespace Pellbrook::Park;
using Park::StagePlan;
using Park::Stages;

/// Far from the station, so that nothing of it stands in the way of a car. The camera looks along -X, which is the
/// way up that the spots' letters read.
const Vec3 LotPlace{900, 0, 900};
constexpr float LotYaw = -90;
const View LotView{{0, 0, 0.5f}, 63, 0, 56, 40};

/// The route lies just over the paint, and under the cars' wheels.
constexpr float RouteHeight = 0.03f;
const Vec3 BodySize{1.8f, 1.3f, 3.7f};
// The trigger is a little larger than the coin's model, whose disc has a radius of 0.95.
constexpr float CoinRadius = 1.1f;
constexpr float CoinLift = 0.25f;
const Vec2 RingTexels{256, 256};
constexpr float RingWidth = 4.6f;
// Between the ground and the route, so that a route drawn from the start mark covers the coloured
// ring.
constexpr float RingHeight = 0.015f;
const Vec2 LetterTexels{200, 200};
constexpr float LetterWidth = 2.6f;
constexpr float ObstacleHeight = 1.2f;
constexpr float BorderHeight = 1;
const Vec3 ParkedCarSize{2, ObstacleHeight, 4.2f};

const std::vector<Color> RouteColors{Palette::Blue, Palette::Orange, Palette::Purple};

// The three lists run in parallel: entry `i` of each belongs to stage `i`.
struct HintAnchorsFields {
    std::vector<ObjectRef> _stages;
    std::vector<ObjectRef> _starts;
    std::vector<ObjectRef> _spots;
    ObjectRef _from;
    ObjectRef _to;
};

/// Keeps the drawing hint on the first car of the stage that is shown.
class HintAnchors : public Authored<HintAnchorsFields> {
    // Moves the anchors in world space, after the frame's ordinary updates. The first child of a
    // stage's starts and the first of its spots belong to the same car, so each stage needs at
    // least one car. While no stage is active the anchors stay where they were.
    void OnLateUpdate() override {
        for (std::size_t i = 0; i < _stages.size(); ++i) {
            if (_stages[i]->IsActive()) {
                _from->SetPosition(_starts[i]->Child(0)->Position());
                _to->SetPosition(_spots[i]->Child(0)->Position());
            }
        }
    }
};

struct RouteColouredFields {
    Ref<Polyline> _route;
    Ref<Image> _mark;
};

/// The ring round a start mark, in the colour that the level gave the car's route.
class RouteColoured : public Authored<RouteColouredFields> {
    // The colour is read on the first frame and not while building, since the template does not
    // know it yet. It is read once, so a later change to the route's colour does not reach the
    // ring.
    void OnFirstFrame() override { _mark->SetTint(_route->GetColor()); }
};

/// The car stands on its start mark until it first drives.
Ref<ParkCarBody> addBody(Builder root, Builder start) {
    const Builder body = start.Child("CustomerCar");
    CustomerRig(body);
    body.Add<RigidBody>({._isKinematic = true});
    // Raised by half its height, the box spans 0 to 1.3 m above the ground instead of being half
    // sunk in it. As a trigger it reports overlaps without pushing anything away.
    body.Add<BoxCollider>({._center = {0, BodySize.y / 2, 0}, ._size = BodySize, ._isTrigger = true});
    return body.Add<ParkCarBody>({
        ._parkCar = root.Object()->Get<ParkCar>(),
        ._hitEfx = {"Crash",
                    [](Builder effect) {
                        Effects::Bump(effect, {.Scale = 2.5f, .Starts = Effects::Start::OnceThenVanish});
                    }},
        ._emotion = EmoteOverlay(body),
    });
}

Builder addSpot(Builder root) {
    const Builder spot = root.Child("Park");
    spot.Child("Bay").Shows(CachedMesh("Park/Bay", [] { return Park::Bay().Build(); })).CastsNoShadow();
    const Builder letter = spot.Child("Letter").At({0, 0.02f, 0});
    WorldCanvas(letter, LetterTexels, LetterWidth)
        .Child("P")
        .Place({0, 0}, LetterTexels)
        .Says("P", TextStyles::Title.Sized(170));
    letter.Add<ParkPRot>();
    return spot;
}

// Describes one car with its start mark, spot and route. The `ParkCar` is added empty, because the
// body looks it up on the root, and gets its fields at the end, once the parts that they refer to
// exist.
void describeCar(Builder root) {
    const Ref<ParkCar> car = root.Add<ParkCar>();
    const Builder start = root.Child("Start");
    start.Child("Ring").Shows(CachedMesh("Park/StartRing", [] { return Park::StartRing().Build(); })).CastsNoShadow();
    const UiBuilder ring =
        WorldCanvas(start.Child("Colour").At({0, RingHeight, 0}).Turned({90, 0, 0}), RingTexels, RingWidth)
            .Child("Ring")
            .Place({0, 0}, RingTexels)
            .Shows(Sprites::Ring());
    const Builder spot = addSpot(root);
    // The turn about X lays the line's local XY plane on the ground, so a point's local y runs
    // along the lot's z.
    const Ref<Polyline> route =
        root.Child("Route").At({0, RouteHeight, 0}).Turned({90, 0, 0}).Add<Polyline>({._thickness = 1});
    ring.Add<RouteColoured>({._route = route, ._mark = ring.Get<Image>()});
    const Ref<ParkCarBody> body = addBody(root, start);
    // Assigns only the fields' base part of the component and leaves its other state alone. A
    // field not named here is reset to its default.
    static_cast<ParkCarFields&>(*car) = {
        ._customerCar = body->Object()->Get<CustomerCar>(),
        ._startObj = start,
        ._parkObj = spot,
        ._parkEfx = Effects::Stars(spot.Child("Effect").At({0, 0.5f, 0}))->Object(),
        ._startEfx = Effects::Sparkle(start.Child("Effect").At({0, 0.3f, 0}), {.Scale = 2}),
        ._carBody = body,
        ._polyline = route,
    };
}

/// A car parked across a stage's way, close enough to the camera to be seen in full.
constexpr CarSkinId ObstacleCar = CarSkinId::SedanBlack;

// Gives each obstacle a solid box as large as its footprint in the plan, where a `Vec2`'s y means
// z. Only the parked car gets its looks here; the other kinds are drawn by `StageProps`, so both
// functions must read the same plan.
void addObstacleColliders(Builder stage, const StagePlan& plan) {
    for (const Park::ObstaclePlace& obstacle : plan.Obstacles) {
        const Builder place = stage.Child(EnumName(obstacle.Kind)).At({obstacle.Center.x, 0, obstacle.Center.y});
        if (obstacle.Kind == Park::Obstacle::ParkedCar) {
            Vehicles::BuildVehicle(place.Child("Car"), ObstacleCar);
        }
        place.Add<BoxCollider>(
            {._center = {0, ObstacleHeight / 2, 0}, ._size = {obstacle.Size.x, ObstacleHeight, obstacle.Size.y}});
    }
}

// Coins are triggers, so a car drives through them. Each sphere is centred one radius above its
// object, so with the lift it reaches from 0.25 to 2.45 m above the ground.
void addDollars(Builder stage, const StagePlan& plan) {
    const MeshPtr coin = CachedMesh("Park/Coin", [] { return Park::Coin().Build(); });
    for (const Vec2& at : plan.Dollars) {
        stage.Child("Dollar")
            .At({at.x, CoinLift, at.y})
            .Tagged("Dollar")
            .Shows(coin)
            .With<SphereCollider>({._center = {0, CoinRadius, 0}, ._radius = CoinRadius, ._isTrigger = true})
            .With<ParkDollar>();
    }
}

struct StageObjects {
    std::vector<ObjectRef> Scenery;
    std::vector<ObjectRef> Starts;
    std::vector<ObjectRef> Spots;
};

// Showing and readying a stage's scenery both take the key from here, which keeps the two in step.
std::string stageKey(int stage) {
    return fmt::format("Park/Stage{}", stage);
}

// These options too are shared by showing and readying; change them here and not at one of the
// calls.
constexpr Props::SceneryOptions LotDetail{.Detail = 0.7f};
constexpr Props::SceneryOptions StageDetail{.Detail = 0.8f};

// Starts and spots are siblings of the stage's object and not its children, so switching the
// scenery off does not switch them off.
StageObjects addStages(Builder lot) {
    static_assert(ParkData::StageCount > 0);
    StageObjects objects;
    for (int s = 0; s < ParkData::StageCount; ++s) {
        // The scenery's builder captures `plan` by reference, so the table behind `Stages()` must
        // still exist whenever that builder runs.
        const StagePlan& plan = Stages().at(static_cast<std::size_t>(s));
        const Builder stage = lot.Child(fmt::format("Stage{}", s));
        Props::ShowScenery(stage.Child("Props"), stageKey(s), [&plan] { return Park::StageProps(plan); }, StageDetail);
        addObstacleColliders(stage, plan);
        addDollars(stage, plan);
        const Builder starts = lot.Child(fmt::format("Starts{}", s));
        const Builder spots = lot.Child(fmt::format("Spots{}", s));
        // Adds a start and a spot for each car in the same pass, so that child `n` under both
        // parents belongs to car `n`. Adding other children to either parent would break that
        // pairing.
        for (const Park::CarPlace& car : plan.Cars) {
            starts.Child("Start").At({car.Start.x, 0, car.Start.y});
            spots.Child("Spot").At({car.Spot.x, 0, car.Spot.y}).Turned({0, car.SpotYaw, 0});
        }
        objects.Scenery.push_back(stage);
        objects.Starts.push_back(starts);
        objects.Spots.push_back(spots);
    }
    return objects;
}

/// The drawing ground, and the kerbs that a car crashes into when it leaves the lot.
void addGround(Builder lot) {
    const Vec2 size = Park::DrawingGround;
    // The box is 1 m thick and centred 0.5 m down, which puts its top exactly at the lot's height
    // 0. Its layer sets it apart from the other colliders.
    lot.Child("Ground")
        .OnLayer(ParkGameController::GroundLayer)
        .With<BoxCollider>({._center = {0, -0.5f, 0}, ._size = {size.x, 1, size.y}});
    const Vec2 asphalt = Park::AsphaltSize;
    const Builder border = lot.Child("Border");
    // The walls are 1 m thick and centred 0.5 m beyond the asphalt, so their inner faces stand
    // right on its edge. For asphalt 30 m wide, a side wall would span 15 to 16 m from the middle.
    for (const float side : {-1.0f, 1.0f}) {
        border.Child("Side")
            .At({side * (asphalt.x / 2 + 0.5f), 0, 0})
            .With<BoxCollider>({._center = {0, BorderHeight / 2, 0}, ._size = {1, BorderHeight, asphalt.y}});
        border.Child("End")
            .At({0, 0, side * (asphalt.y / 2 + 0.5f)})
            .With<BoxCollider>({._center = {0, BorderHeight / 2, 0}, ._size = {asphalt.x, BorderHeight, 1}});
    }
}

// Pairs of a bay's number and the model standing in it. Numbers must not repeat, or two cars would
// share one bay.
constexpr std::pair<int, CarSkinId> ParkedCars[] = {
    {0, CarSkinId::SedanBlue}, {2, CarSkinId::SmallYellow}, {3, CarSkinId::MediumGray}, {5, CarSkinId::VanGreen}};

/// Other customers' cars along the far end; a car that drives into one crashes.
void addParkedCars(Builder lot) {
    for (const auto& [bay, model] : ParkedCars) {
        // Even bays keep the lot's direction and odd ones are turned round, so the cars in bays 0
        // and 2 face the opposite way to those in 3 and 5.
        const Builder car =
            lot.Child("ParkedCar").At(Park::ParkedRowBay(bay)).Turned({0, bay % 2 == 0 ? 0.0f : 180.0f, 0});
        Vehicles::BuildDistantVehicle(car.Child("Model"), model);
        car.Add<BoxCollider>({._center = {0, ObstacleHeight / 2, 0}, ._size = ParkedCarSize});
    }
}

Ref<Button> addRetryButton(Builder ui) {
    const UiBuilder frame = SafeFrame(OverlayCanvas(ui.Child("Buttons"), CanvasOrder::Level));
    const UiBuilder place = frame.Child("RetryPlace").Place(Anchor::TopRight, {-130, -170}, ButtonSizes::Square * 1.4f);
    return GlossyButton(place.Child("Retry"), {.Shade = Hues::Orange, .Icon = Icons::Get(Icon::Retry)});
}

void describe(Builder root) {
    // All that belongs to the lot hangs below this object, so plans and the camera's view are
    // written in the lot's own space, and the place and turn are applied once.
    const Builder lot = root.Child("Lot").At(LotPlace).Turned({0, LotYaw, 0});
    Props::ShowScenery(lot.Child("Scenery"), "Park/Lot", Park::Lot, LotDetail);
    addGround(lot);
    addParkedCars(lot);
    const StageObjects stages = addStages(lot);

    // Both anchors sit at the lot's origin until `HintAnchors` first moves them.
    const Builder from = lot.Child("HintFrom");
    const Builder to = lot.Child("HintTo");
    root.Add<HintAnchors>(
        {._stages = stages.Scenery, ._starts = stages.Starts, ._spots = stages.Spots, ._from = from, ._to = to});

    root.Add<ParkGameController>({
        ._camera = LevelCamera(lot, LotView),
        ._colors = RouteColors,
        ._carStart = stages.Starts,
        ._carPark = stages.Spots,
        ._stageObj = stages.Scenery,
        ._oneParkCarObj = {"ParkCar", describeCar},
        ._tutorial = DragHint(root, "HINT_PARK", from, to, CaptionPlace::Bottom),
        ._reTryButton = addRetryButton(root.Child("Ui")),
    });
}

/// Models the lot, its stages and the cars parked on it, and the cars that the level dresses: the rig's own, the
/// others' and, for the record, its first car.
void ready() {
    Props::ReadyScenery("Park/Lot", Park::Lot, LotDetail);
    for (int s = 0; s < ParkData::StageCount; ++s) {
        const StagePlan& plan = Stages().at(static_cast<std::size_t>(s));
        Props::ReadyScenery(stageKey(s), [&plan] { return Park::StageProps(plan); }, StageDetail);
    }
    // These use the distant version of the models, as `addParkedCars` does; the obstacle's car
    // below is readied in full, as `addObstacleColliders` builds it.
    for (const auto& [bay, model] : ParkedCars) {
        Vehicles::ReadyDistantVehicle(model);
    }
    Vehicles::ReadyVehicle(ObstacleCar);
    ReadyCustomer({});
    Vehicles::ReadyVehicle(ParkGameController::OtherCarsModel);
}

} // namespace

void AddParkLevel() {
    LevelCatalogue::Add<ParkGameController, ParkData>("Park", describe, ready);
    // Uses the same name as the level added above, whose records are `ParkData`; the cast below
    // relies on that. A record's first car varies, so it cannot be readied in `ready`.
    LevelCatalogue::AddRecordReadying("Park", [](const LevelDataBase& record) {
        Vehicles::ReadyVehicle(static_cast<const ParkData&>(record).CarSkinId);
    });
}

} // namespace Pellbrook::Content
