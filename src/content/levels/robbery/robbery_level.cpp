/*
 * Builds the robbery level: the shop, the robber with his bag and line of sight, the officer, a
 * row of alarm buttons, three cut-scenes with their camera shots, and the game components at the
 * root. The order in `describe` follows what each part needs: the cast comes first, because the
 * screen takes the bag's mouth and the cut-scenes bind to the figures. The hint, the button bursts
 * and the scene shots are not called by the game rules here; they watch the state of the buttons
 * and the scene players and react to it.
 */
#include "content/effects/effects.h"
#include "content/levels/level_kit.h"
#include "content/levels/robbery/alarm_feedback.h"
#include "content/levels/robbery/robbery_props.h"
#include "content/levels/robbery/robbery_scenes.h"
#include "content/levels/robbery/robbery_screen.h"
#include "content/models/people/people.h"
#include "content/models/shop/interior.h"
#include "content/ui/feedback.h"
#include "content/ui/hints.h"
#include "engine/mesh/mesh_cache.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/pointer_trigger.h"
#include "shop/robbery/bag_group.h"
#include "shop/robbery/resist_game.h"
#include "shop/robbery/robbery_game_controller.h"
#include "shop/robbery/timelines.h"

namespace Pellbrook::Content {
namespace {

using namespace Pellbrook::Robbery;
using namespace RobberyKit;
using People::Cast::PoliceOfficer;
using People::Cast::Robber;

/// From the cashier's side of the counter, over the alarm buttons to the robber.
const View CounterView{{-0.6f, 1.02f, -0.55f}, 17, 180, 3.7f, 46};
/// The arrest stands back and turns to the door, to take in the officer who comes from there.
const View ArrestView{{-0.2f, 0.95f, -1.3f}, 11, 172, 3.9f, 46};
/// From the door to the counter, so that the robber is in view from his first step to the counter.
const View EntranceView{{0.1f, 0.95f, -1.55f}, 12, 168, 4.5f, 46};
/// Towards the door, where the robber runs off.
const View DoorView{{0.5f, 0.95f, -1.8f}, 12, 164, 4.1f, 46};
/// The cut-scenes' shots outrank the counter's while they play.
constexpr int SceneShotPriority = 20;
// The camera brain's default blend, so it is not tied to one pair of shots.
constexpr float SceneBlendSeconds = 0.9f;

/// The alarm buttons on the counter's front edge, as x in the room.
constexpr std::array AlarmXs{-1.15f, -0.78f, -0.42f, -0.05f};
constexpr float AlarmZ = 0.06f;
/// The cone reaches a little past the buttons, and is as wide as one.
constexpr float SightLength = 1.3f;
constexpr float SightRadius = 0.14f;
/// From the head joint to between the eyes, and how far it looks down to the counter.
const Vec3 EyesInHead{0, 0.25f, 0.22f};
// With the head level, a length of 1.3 at 27 degrees comes to about 1.16 forwards and 0.59 down,
// so a change to the pitch also moves where the cone ends along the counter.
constexpr float SightPitch = 27;

const Vec3 BagInGrip{0, -0.02f, 0};
/// Twinkles of a pushed button, a little over its cap.
const Vec3 CheerAbove{0, 0.12f, 0};
constexpr float CheerScale = 0.3f;
/// Pixels from the middle of the screen: under the coin counter.
const Vec2 TearsPlace{250, 640};
constexpr float BagScale = 1.5f;

// The collider, the trigger and the button sit on the alarm itself, and the cap is a child handed
// over as the push target. Moving the cap therefore leaves the plinth and the touch area where
// they are. An index beyond `AlarmXs` throws.
Ref<ResistGameSosButton> addAlarm(Builder room, int index) {
    const Builder alarm = room.Child("Alarm" + std::to_string(index))
                              .At({AlarmXs.at(static_cast<std::size_t>(index)), Shop::CounterHeight, AlarmZ})
                              .Turned({0, 180, 0});
    alarm.Shows(CachedMesh("Robbery/AlarmPlinth", [] { return AlarmPlinth().Build(); }));
    const Builder cap = alarm.Child("Cap").At({0, PlinthHeight, 0});
    const Ref<MeshRenderer> capLook =
        cap.Shows(CachedMesh("Robbery/AlarmCap", [] { return AlarmCap().Build(); }), Materials::Lit(Palette::Red))
            ->Get<MeshRenderer>();
    // Hangs from the cap, not the plinth, so that it goes along when the cap moves.
    cap.Child("Shine").Shows(CachedMesh("Robbery/AlarmShine", [] { return AlarmShine().Build(); }));
    // Generous, so that a fingertip finds it.
    alarm.With<BoxCollider>({._center = {0, 0.05f, 0}, ._size = {0.26f, 0.14f, 0.26f}});
    return alarm.Add<ResistGameSosButton>(
        {._pushTarget = cap, ._meshRenderer = capLook, ._eventTrigger = alarm.Add<PointerTrigger>()});
}

Ref<ResistGameSosButtons> addAlarms(Builder room) {
    std::vector<Ref<ResistGameSosButton>> buttons;
    // The count comes from `AlarmXs`, so another x there brings its button and its burst with it.
    for (int index = 0; index < static_cast<int>(AlarmXs.size()); ++index) {
        buttons.push_back(addAlarm(room, index));
    }
    const auto alarms = room.Add<ResistGameSosButtons>({._buttons = buttons});
    // Starts disabled, because `AlarmHint` takes the first update that finds this enabled as its
    // cue and shows the hint just once. Left on, it would spend the hint as soon as the level
    // starts.
    alarms->SetEnabled(false);
    std::vector<Ref<ParticleSystem>> bursts;
    for (const Ref<ResistGameSosButton>& button : buttons) {
        // Pushed in the order of the buttons, since `AlarmCheer` pairs the two lists by index.
        bursts.push_back(
            Effects::Stars(Builder(button->Object()).Child("Cheer").At(CheerAbove), {.Scale = CheerScale}));
    }
    room.Add<AlarmCheer>({._buttons = buttons, ._bursts = bursts});
    return alarms;
}

// The cone is a child of the head, so it sweeps along with whatever the robber's clip does to the
// head.
Ref<RobberSight> addSight(Builder head) {
    const MeshPtr cone = CachedMesh("Robbery/Sight", [] { return SightCone(SightLength, SightRadius).Build(); });
    const Builder sight = head.Child("Sight").At(EyesInHead).Turned({SightPitch, 0, 0}).OnLayer(UncastLayer);
    sight.Shows(cone, Materials::Transparent()).CastsNoShadow();
    // The collider uses the very mesh that is drawn, so what the player sees of the cone is also
    // its shape for collisions.
    return sight.Add<RobberSight>({._collider = sight.Add<MeshCollider>({._mesh = cone})});
}

// Returns the group and hands back the mouth through `mouth`, which the screen needs later. Being
// a child of the grip, the bag follows the robber's hand.
Ref<BagGroup> addBag(Builder grip, ObjectRef& mouth) {
    const Builder group = grip.Child("Bag").At(BagInGrip).Scaled(BagScale);
    std::vector<ObjectRef> bags;
    for (int fill = 0; fill < 3; ++fill) {
        // The fill is part of the mesh's key, because the three bags are different meshes and one
        // shared key could not tell them apart.
        const Builder bag =
            group.Child("Bag" + std::to_string(fill)).Shows(CachedMesh("Robbery/Bag" + std::to_string(fill), [fill] {
                return MoneyBag(fill).Build();
            }));
        // Just the bag of fill 0 starts visible. The list keeps the bags in order of fill, so an
        // index into it is the fill.
        bag->SetActive(fill == 0);
        bags.push_back(bag);
    }
    // Inside the scaled group, so the offset of 0.05 becomes 0.075 below the group's origin.
    mouth = group.Child("Mouth").At({0, -0.05f, 0});
    return group.Add<BagGroup>({._bags = bags});
}

struct Cast {
    // Spelled in full, because plain `Robber` here means the figure's look, brought in from
    // `People::Cast` above.
    Ref<Pellbrook::Robbery::Robber> Robber;
    Ref<BagGroup> Bag;
    ObjectRef BagMouth;
    ObjectRef RobberRoot;
    ObjectRef RobberBody;
    ObjectRef OfficerRoot;
    ObjectRef OfficerBody;
};

Cast addCast(Builder room) {
    Cast cast;
    const Builder robberRoot = room.Child("Robber").At(RobberOffstage).Turned({0, 90, 0});
    const Builder robberBody = robberRoot.Child("RobberFigure");
    // Has to come before the grip and the head are looked up by path below, as they are parts of
    // this figure.
    const Ref<ClipPlayer> clips = People::AddPerson(robberBody, Robber());
    People::AddFootShadow(robberBody);
    cast.Bag = addBag(robberBody->Find(People::LeftGripPath), cast.BagMouth);
    const Ref<RobberSight> sight = addSight(robberBody->Find(People::HeadPath));
    cast.RobberRoot = robberRoot;
    cast.RobberBody = robberBody;

    const Builder officerRoot = room.Child("Officer").At(OfficerOffstage).Turned({0, -90, 0});
    const Builder officerBody = officerRoot.Child(OfficerFigure);
    People::AddPerson(officerBody, PoliceOfficer());
    People::AddFootShadow(officerBody);
    // Hides the figure and leaves its root active; a scene has a separate binding for each of the
    // two.
    officerBody->SetActive(false);
    cast.OfficerRoot = officerRoot;
    cast.OfficerBody = officerBody;

    cast.Robber = robberRoot.Add<Pellbrook::Robbery::Robber>(
        {._clipPlayer = clips, ._idle = RobberIdle(), ._lookAround = RobberLookAround(), ._sight = sight});
    return cast;
}

struct SceneShotsFields {
    Ref<PlayableDirectorPlayer> _entrance;
    Ref<VirtualCamera> _entranceShot;
    Ref<PlayableDirectorPlayer> _arrest;
    Ref<VirtualCamera> _arrestShot;
    Ref<PlayableDirectorPlayer> _escape;
    Ref<VirtualCamera> _escapeShot;
};

/// Lets each cut-scene's shot take the view while that scene plays; otherwise the counter's holds it.
class SceneShots : public Authored<SceneShotsFields> {
    void OnLateUpdate() override {
        // Read afresh every time, so a scene that ends or is stopped early gives up its shot
        // without telling anyone.
        _entranceShot->SetEnabled(_entrance->IsPlaying());
        _arrestShot->SetEnabled(_arrest->IsPlaying());
        _escapeShot->SetEnabled(_escape->IsPlaying());
    }
};

Ref<VirtualCamera> addSceneShot(Builder room, std::string name, const View& view) {
    const Ref<VirtualCamera> shot = LevelShot(room, std::move(name), view);
    // All three scene shots share this priority, so it would not decide between two scenes playing
    // at once.
    shot->SetPriority(SceneShotPriority);
    return shot;
}

Ref<PlayableDirectorPlayer> addScene(Builder level, std::string name, TimelinePtr scene, const Cast& cast) {
    const Builder holder = level.Child(std::move(name));
    std::vector<TrackBinding> bindings{{"Robber", cast.RobberRoot}, {"RobberBody", cast.RobberBody}};
    // The officer's two bindings are added together, and the test is for a track named exactly
    // "Officer". A scene that animates just his body still needs a track of that name to get
    // either.
    if (std::ranges::count(scene->Tracks, std::string("Officer"), &TimelineTrack::Name) > 0) {
        bindings.push_back({"Officer", cast.OfficerRoot});
        bindings.push_back({"OfficerBody", cast.OfficerBody});
    }
    // `scene` is moved from here, so its tracks have to be read before this.
    const auto director = holder.Add<TimelineDirector>({._timeline = std::move(scene), ._bindings = bindings});
    return holder.Add<PlayableDirectorPlayer>({._director = director});
}

void describe(Builder root) {
    const Builder room = Shop::AddInterior(root);
    const Ref<Camera> camera = LevelCamera(room, CounterView, Shop::IndoorLens());
    camera->Object()->Add<CameraBrain>({._defaultBlend = {BlendStyle::EaseInOut, SceneBlendSeconds}});
    // Has the same view as the camera itself, so the brain has no distance to cover between them
    // at the start.
    LevelShot(room, "CounterShot", CounterView, ShotIs::Live);
    Cast cast = addCast(room);
    const Ref<ResistGameSosButtons> alarms = addAlarms(room);
    const RobberyScreen screen = AddRobberyScreen(root, cast.BagMouth);
    // Set afterwards because the two need each other: the screen takes the bag's mouth from the
    // cast, and the robber takes his balloon from the screen.
    cast.Robber->_speechBalloon = screen.Balloon;

    // Points at the second alarm, at x = -0.78, but a push on any of the four hides it.
    root.Add<AlarmHint>(
        {._buttons = alarms,
         ._hint = TapHint(root, "HINT_ROBBERY_ALARMS", Spot((*alarms)[1]->Object()), CaptionPlace::Bottom)});
    const Ref<PlayableDirectorPlayer> entrance = addScene(root, "Entrance", EntranceScene(), cast);
    const Ref<PlayableDirectorPlayer> arrest = addScene(root, "Arrest", ArrestScene(), cast);
    const Ref<PlayableDirectorPlayer> escape = addScene(root, "Escape", EscapeScene(), cast);
    const Ref<Timelines> timelines = root.Child("Timelines")
                                         .Add<Timelines>({
                                             ._start = entrance,
                                             ._arrest = arrest,
                                             ._escape = escape,
                                         });
    // These are the same players that `Timelines` holds, so a scene started through it brings up
    // its shot with no further call.
    root.Add<SceneShots>({._entrance = entrance,
                          ._entranceShot = addSceneShot(room, "EntranceShot", EntranceView),
                          ._arrest = arrest,
                          ._arrestShot = addSceneShot(room, "ArrestShot", ArrestView),
                          ._escape = escape,
                          ._escapeShot = addSceneShot(room, "EscapeShot", DoorView)});
    // The tears are the player's: they show by the coin counter.
    const Ref<Emotion> tears = EmoteOverlay(root);
    tears->SetPosition(Vec3(TearsPlace, 0));
    const Ref<ResistGame> game =
        root.Add<ResistGame>({._bagGroup = cast.Bag, ._sosButtons = alarms, ._emotion = tears});
    // Shares the bag with the resist game: both refer to the one `BagGroup` in the robber's hand.
    root.Add<RobberyGameController>({
        ._mainCamera = camera,
        ._timelines = timelines,
        ._robber = cast.Robber,
        ._bag = cast.Bag,
        ._ui = screen.Ui,
        ._resistGame = game,
    });
}

/// Models the shop and the two figures; the alarms and the bag are small.
void ready() {
    Shop::ReadyInterior();
    // These are the looks that `addCast` builds; a figure added there needs its line here too.
    People::ReadyPerson(Robber());
    People::ReadyPerson(PoliceOfficer());
}

} // namespace

void AddRobberyLevel() {
    LevelCatalogue::Add<RobberyGameController, RobberyData>("Robbery", describe, ready);
}

} // namespace Pellbrook::Content
