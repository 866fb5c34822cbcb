/*
 * Plays the windshield washing levels and reads the game's state between frames. The fixture
 * starts a level and reaches through its phase list to each phase's gun, markers and mud picture.
 * Markers go when the jet, a drop or the test itself deletes them, and a phase judges from their
 * number whether it is clean. Deleting a marker flags it at once, while references to it turn
 * false only after a frame, so several tests step the game before they look. A test that calls
 * Start again has to fetch Level again, since the old reference belongs to the game before.
 */
#include "app/game_start.h"
#include "content/clips/gestures.h"
#include "core/actors/customer_car.h"
#include "core/level/global_object_manager.h"
#include "core/level/level_catalogue.h"
#include "core/save/player_data.h"
#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "forecourt/windshield/camera_offset_mover.h"
#include "forecourt/windshield/car_windshield_clean_game_controller.h"
#include "forecourt/windshield/clear_collider.h"
#include "forecourt/windshield/hose_particle_collider.h"
#include "forecourt/windshield/paint_parent.h"
#include "forecourt/windshield/phase_controller.h"
#include "forecourt/windshield/shower_mover.h"
#include "forecourt/windshield/shower_raycaster.h"
#include "forecourt/windshield/stencil_generator.h"
#include "support/game_test.h"

#include <fstream>

namespace Pellbrook::Playtest {
namespace {

using namespace CarWindshieldClean;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Game time that passes before a test handles phase 0's gun or markers directly. Tests that play
// with PlayUntil wait for a state instead.
constexpr float ArrivalSeconds = 1.1f;
// Drags are written as offsets from this first touch, so their length and direction can be read
// off the Move calls.
const Vec2 FingerPlace{540, 800};

// TEST_F builds the fixture without arguments, so a test begins on Windshield1 unless it calls
// Start itself.
struct WindshieldTest : GameTest {
    explicit WindshieldTest(const std::string& record = "Windshield1")
        : Level(StartLevel<CarWindshieldCleanGameController>(record)) {}

    // `at` throws on an index outside the list, and a negative one becomes a huge number that
    // throws as well.
    Ref<PhaseController> Phase(int index) const { return Level->_phaseList.at(static_cast<std::size_t>(index)); }
    Ref<ShowerMover> Gun(int index) const { return Phase(index)->Shower(); }
    Ref<ClearColliderParent> Markers(int index) const { return Phase(index)->Markers(); }
    // A deleted marker stays an object until a frame has passed, so the flag has to be checked
    // here. The result is a copy of the list, which stays fit to loop over while markers are being
    // deleted.
    std::vector<Ref<ClearCollider>> LiveMarkers(int index) const {
        std::vector<Ref<ClearCollider>> live;
        for (const Ref<ClearCollider>& marker : Markers(index)->Object()->GetAllInChildren<ClearCollider>()) {
            if (!marker->IsDeleted()) {
                live.push_back(marker);
            }
        }
        return live;
    }
    // This one child carries both the raycaster of the jet and the collider of its drops.
    ObjectRef Jet(int index) const { return Gun(index)->Object()->Find("Jet"); }

    /// Takes markers of the phase away, as the water would, until this many are gone.
    void WashUntil(int index, int gone) {
        for (const Ref<ClearCollider>& marker : LiveMarkers(index)) {
            // `gone` is a total since the start of the phase, not a number to take away now: with
            // 34 gone already, a call with 35 deletes one marker and a call with 30 deletes none.
            if (Markers(index)->DeleteColliderCount() >= gone) {
                return;
            }
            marker->DeleteCollider();
        }
    }

    /// How thick the mud of a phase is where the camera sees `point`.
    float MudAt(int index, Vec3 point) const {
        // The mud is the picture on the phase's first invisible target, and its alpha is the
        // thickness: 1 is full mud, 0 is bare glass.
        const Ref<PaintCanvas> mud = Phase(index)->_invisibleTarget.front()->Object()->Get<PaintCanvas>();
        const std::optional<Vec2> uv = mud->UvSeenAt(point, *Level->GetMainCamera());
        // EXPECT_TRUE does not leave the function, so a point that misses the picture is reported
        // here and then read at the corner through value_or.
        EXPECT_TRUE(uv);
        const Vec2i size = mud->Picture()->Size();
        // A uv of exactly 1 would land one texel past the edge. In a picture 256 wide, 0.5 gives
        // texel 128, while 1 gives 256 and is pulled back to 255.
        const Vec2i texel = glm::min(Vec2i(uv.value_or(Vec2(0)) * Vec2(size)), size - 1);
        return mud->Picture()->Pixels().At(texel.x, texel.y).ToColor().a;
    }

    /// Where the gun stands in its plane when its jet reaches `point`.
    Vec2 AimAt(int index, Vec3 point) const { return Vec2(Gun(index)->Object()->Parent()->ToLocal(point)); }

    Ref<CarWindshieldCleanGameController> Level;
};

// The same level is played through at two frame rates and two window shapes, and once after eight
// seconds of Monkey, because washing must not depend on how fast frames come or what was touched
// before.
TEST_F(WindshieldTest, TheChosenCustomerIsWashedCleanStretchByStretchByTouch) {
    const struct {
        int Rate;
        Vec2i Size;
        float MonkeySeconds;
    } runs[] = {{60, {540, 960}, 0}, {30, {540, 1260}, 0}, {30, {540, 960}, 8}};
    for (const auto& [rate, size, monkeySeconds] : runs) {
        // Replaces the game that the fixture's constructor started.
        Start({.FramesPerSecond = rate, .WindowSize = size, .Level = "Windshield2"});
        Level = Game->Watch().Level().As<CarWindshieldCleanGameController>();
        for (int index = 0; index < 3; ++index) {
            // Of the three car variants only the second may be shown for this record.
            EXPECT_EQ(Level->_carVariants[static_cast<std::size_t>(index)]->IsActive(), index == 1);
        }
        Game->Monkey(monkeySeconds);
        ASSERT_TRUE(Game->PlayUntil([&] { return Phase(0)->IsClean(); })) << rate;
        // One clean phase out of two must not end the level.
        EXPECT_FALSE(Level->IsLevelCompleted());
        // The second stretch does not begin in the frame in which the first becomes clean, so the
        // first gun is looked at only once the second markers are active.
        ASSERT_TRUE(Game->PlayUntil([&] { return Markers(1)->Object()->IsActive(); }));
        EXPECT_FALSE(Gun(0)->Object()->IsActive());
        ASSERT_TRUE(Game->PlayUntil([&] { return Level->IsLevelCompleted(); })) << rate;
        Game->Step();

        EXPECT_EQ(Level->_stencilGenerator->StencilCount(), 0);
        for (int index = 0; index < 2; ++index) {
            EXPECT_FALSE(Gun(index)->Object()->IsActive());
            EXPECT_FALSE(Markers(index)->Object()->IsActive());
            // Each phase swaps two renderers: the muddy one is switched off and the shining one
            // on. Checking both catches a phase that does half of the swap.
            EXPECT_FALSE(Phase(index)->_invisibleTarget.front()->IsEnabled()) << "the mud is gone";
            EXPECT_TRUE(Phase(index)->_visibleTarget.front()->IsEnabled()) << "the glass shines";
        }
    }
}

TEST_F(WindshieldTest, EveryMarkerLiesOnMudThatTheCameraSees) {
    Game->Wait(ArrivalSeconds);
    const Vec3 eye = Level->GetMainCamera()->Object()->Position();
    // With no markers the loop below would check nothing and pass.
    ASSERT_GT(Markers(0)->InitialColliderCount(), 20);
    for (const Ref<ClearCollider>& marker : LiveMarkers(0)) {
        const Vec3 toMarker = marker->Object()->Position() - eye;
        // The ray goes 0.2 beyond the marker, so mud lying just behind it is still reached. All
        // hits are taken because something else on the line, such as the marker's own collider,
        // may be struck before the mud.
        const std::vector<RayHit> hits = Physics::RaycastAll({eye, Normalized(toMarker)}, glm::length(toMarker) + 0.2f);
        const auto onMud = std::ranges::find_if(
            hits, [](const RayHit& hit) { return static_cast<bool>(hit.Object->Get<PaintParent>()); });
        EXPECT_NE(onMud, hits.end()) << "a marker over no mud at " << marker->Object()->Position().x;
    }
}

TEST_F(WindshieldTest, WhereTheWaterTakesAMarkerTheMudIsWipedAwayAndNowhereElse) {
    Game->Wait(ArrivalSeconds);
    const Ref<Camera> camera = Level->GetMainCamera();
    const Ref<PaintCanvas> mud = Phase(0)->_invisibleTarget.front()->Object()->Get<PaintCanvas>();
    const auto mudAt = [&](Vec3 point) {
        const std::optional<Vec2> uv = mud->UvSeenAt(point, *camera);
        EXPECT_TRUE(uv);
        const Vec2i texel =
            glm::min(Vec2i(uv.value_or(Vec2(0)) * Vec2(mud->Picture()->Size())), mud->Picture()->Size() - 1);
        return mud->Picture()->Pixels().At(texel.x, texel.y).ToColor().a;
    };
    std::vector<Ref<ClearCollider>> markers = LiveMarkers(0);
    // The lowest marker is washed and the highest serves as the untouched spot, which keeps the
    // two well apart on the glass.
    const auto byHeight = [](const Ref<ClearCollider>& marker) { return marker->Object()->Position().y; };
    std::ranges::sort(markers, {}, byHeight);
    const Ref<ClearCollider> target = markers.front();
    // The position is copied now because the marker will be destroyed by the time the mud is read
    // again.
    const Vec3 washed = target->Object()->Position();
    const Vec3 elsewhere = markers.back()->Object()->Position();
    // The spot has to start muddy, or the low reading after the wash would prove nothing.
    ASSERT_GT(mudAt(washed), 0.7f);

    Game->Down(FingerPlace);
    // The finger turns the water on, and the gun is then placed by hand, so the aim is exact and
    // does not hang on how a drag is scaled.
    Gun(0)->Object()->SetLocalPosition(Vec3(AimAt(0, washed), 0));
    Game->Wait(0.3f);
    // False because the marker's object has been destroyed, not merely flagged.
    EXPECT_FALSE(target);
    EXPECT_LT(mudAt(washed), 0.15f);
    EXPECT_GT(mudAt(elsewhere), 0.7f);
    EXPECT_TRUE(markers.back());
}

TEST_F(WindshieldTest, NoMarkerIsLeftWhereTheMudHasBeenWashedAway) {
    // Starts at the thickest possible mud, so any reading can only lower it.
    float thinnest = 1;
    // The condition doubles as a probe: each time it is asked, it measures the mud under every
    // live marker and keeps the smallest value. Readings of 0.9, 0.6 and 0.8 leave 0.6, which
    // passes.
    ASSERT_TRUE(Game->PlayUntil([&] {
        // Markers that are not active yet, and those left over once the phase counts as clean, are
        // not measured.
        if (Phase(0)->Markers()->Object()->IsActiveInHierarchy() && !Phase(0)->IsClean()) {
            for (const Ref<ClearCollider>& marker : LiveMarkers(0)) {
                thinnest = std::min(thinnest, MudAt(0, marker->Object()->Position()));
            }
        }
        return Phase(0)->IsClean();
    }));
    EXPECT_GT(thinnest, 0.3f) << "a marker was left on clean glass";
}

TEST_F(WindshieldTest, WhileSprayingNearlyAllMustGoAndOnceTheWaterIsOffMoreThanTheThreshold) {
    Game->Wait(ArrivalSeconds);
    // No frame passes below, so only these markers go.
    const Ref<PhaseController> phase = Phase(0);
    const Ref<ParticleSystem> water = Gun(0)->_hoseWaterParticle;
    const int total = Markers(0)->InitialColliderCount();
    // Whole-number division rounds down: 40 markers give 34, and 33 give 28.
    const int threshold = total * 17 / 20;
    // The threshold is set to a fraction that falls exactly on a count of markers, so the cases
    // can test the border itself. With 34 of 40, 34 gone is not yet clean and 35 is, as long as
    // the water is off. While it sprays, even 39 are not enough and all 40 must go.
    phase->_cleanThreashold = static_cast<float>(threshold) / static_cast<float>(total);
    const struct {
        int Gone;
        bool IsSpraying;
        bool IsClean;
    } cases[] = {
        {threshold, false, false}, {threshold + 1, false, true}, {threshold + 1, true, false},
        {total - 1, true, false},  {total, true, true},
    };
    // The counts must rise from case to case, since WashUntil can take markers away but not bring
    // them back.
    for (const auto& [gone, isSpraying, isClean] : cases) {
        WashUntil(0, gone);
        if (isSpraying) {
            water->Play();
        } else {
            water->Stop();
        }
        EXPECT_EQ(phase->IsClean(), isClean) << gone << " of " << total << (isSpraying ? " spraying" : "");
    }
}

TEST_F(WindshieldTest, AMarkerReachedByTheJetAndItsDropsInOneFrameCountsOnce) {
    Game->Wait(ArrivalSeconds);
    const Ref<ClearCollider> marker = LiveMarkers(0).front();
    Gun(0)->Object()->SetLocalPosition(Vec3(AimAt(0, marker->Object()->Position()), 0));
    // Cast is called by hand so that jet and drops both meet the marker before any frame passes.
    Jet(0)->Get<ShowerRaycaster>()->Cast();
    // Read after the cast, since the jet may take neighbouring markers along with this one.
    const int byJet = Markers(0)->DeleteColliderCount();
    ASSERT_TRUE(marker->IsDeleted());
    // The marker is flagged as deleted but its object still exists, so a drop can still report a
    // collision with it. That second report must leave the count alone.
    Jet(0)->Get<HoseParticleCollider>()->OnParticleCollision({marker->Object(), {marker->Object()->Position()}});
    EXPECT_EQ(Markers(0)->DeleteColliderCount(), byJet);
    Game->Step();
    EXPECT_FALSE(marker);
}

TEST_F(WindshieldTest, TheJetSplashesOnlyOnBareGlassAndPopsBubblesOnlyWhenItMakesNoSplashes) {
    Game->Wait(ArrivalSeconds);
    const Ref<ShowerRaycaster> jet = Jet(0)->Get<ShowerRaycaster>();
    std::vector<Ref<ClearCollider>> markers = LiveMarkers(0);
    const Vec3 spot = markers[markers.size() / 2]->Object()->Position();
    // Called again before each cast, because the gun may move in the frames between and the jet
    // would then miss the spot.
    const auto aim = [&] { Gun(0)->Object()->SetLocalPosition(Vec3(AimAt(0, spot), 0)); };
    // Bare glass: the markers over the spot washed away, and the cabin behind the glass out of the jet's reach.
    for (const Ref<ClearCollider>& marker : markers) {
        if (glm::distance(marker->Object()->Position(), spot) < 0.3f) {
            marker->DeleteCollider();
        }
    }
    // Lets the deleted markers vanish, so that the cast below does not find them.
    Game->Step();
    aim();
    std::array<RayHit, ShowerRaycaster::MaxHits> hits{};
    std::optional<Vec3> onGlass;
    // Repeats the jet's own cast with its radius and reach to learn what it would strike. The
    // point on the glass is kept for later, and every other collider is switched off, so later
    // casts meet the glass and only what the test adds.
    for (const RayHit& hit : Physics::SphereCastInto(hits, {Jet(0)->Position(), Jet(0)->Forward()},
                                                     ShowerRaycaster::Radius, ShowerRaycaster::Reach)) {
        if (hit.Object->Get<PaintParent>()) {
            onGlass = hit.Point;
        } else {
            hit.Collider->SetEnabled(false);
        }
    }
    ASSERT_TRUE(onGlass);
    const Builder splashes = Builder(Level->Object()).Child("Splashes");
    jet->_subemitterParent = splashes.Object();
    // Puts a small trigger 0.12 in front of the jet, well before the glass. The jet's direction is
    // read at the call, so the gun has to be aimed first.
    const auto bubbleInReach = [&] {
        return Builder(Level->Object())
            .Child("SoapBubbleCollider")
            .At(Jet(0)->Position() + Jet(0)->Forward() * 0.12f)
            .Add<SphereCollider>({._radius = 0.03f, ._isTrigger = true})
            ->Object();
    };

    aim();
    ObjectRef bubble = bubbleInReach();
    jet->Cast();
    Game->Step();
    EXPECT_FALSE(bubble) << "with no splash template the jet pops bubbles";

    // A template that builds nothing is enough, since the test only counts the children it leaves
    // under Splashes and looks at where they stand.
    jet->_subemitterPrefab = {"Splash", [](Builder) {}};
    aim();
    bubble = bubbleInReach();
    jet->Cast();
    Game->Step();
    EXPECT_TRUE(bubble) << "with one it leaves them";
    EXPECT_EQ(splashes.Object()->ChildCount(), 0) << "glass and a bubble";
    // The bubble has to be gone before the next cast, which needs glass alone.
    bubble->Destroy();
    Game->Step();

    aim();
    jet->Cast();
    ASSERT_EQ(splashes.Object()->ChildCount(), 1) << "glass alone";
    EXPECT_LT(glm::distance(splashes.Object()->Children().front()->Position(), *onGlass), 1e-4f);

    const Ref<ClearCollider> stray = markers.front();
    // The marker must have survived the clearing above, or its deletion below would say nothing
    // about the jet.
    ASSERT_FALSE(stray->IsDeleted());
    stray->Object()->SetPosition(Jet(0)->Position() + Jet(0)->Forward() * 0.2f);
    jet->Cast();
    EXPECT_TRUE(stray->IsDeleted());
    // Still the one splash of the cast before: a marker in the jet keeps a new one from being
    // made.
    EXPECT_EQ(splashes.Object()->ChildCount(), 1) << "glass and a marker";
}

TEST_F(WindshieldTest, TheViewLeansAfterTheGunAndGlidesBackOnceTheStretchIsClean) {
    const Ref<CameraOffsetMover> view = Phase(0)->_cameraMover;
    // Taken before the finger goes down, while the view has not yet followed the gun.
    const Vec3 rest = view->Object()->LocalPosition();
    Game->Wait(ArrivalSeconds);
    Game->Down(FingerPlace);
    Game->Move(FingerPlace + Vec2(-300, 200));
    Game->Step();
    // The view moves by the gun's distance from the reference point, scaled on each axis by its
    // own ratio. A shift of 0.5 with a ratio of 0.1 moves it 0.05.
    const Vec3 shift = Gun(0)->Object()->Position() - view->_referencePoint->Position();
    EXPECT_NEAR(view->Object()->LocalPosition().x, shift.x * view->_moveRatio.x, 1e-4f);
    EXPECT_NEAR(view->Object()->LocalPosition().y, shift.y * view->_moveRatio.y, 1e-4f);
    // Makes sure the view has really left its rest, so that the return below has something to
    // undo.
    EXPECT_GT(glm::distance(view->Object()->LocalPosition(), rest), 0.01f);

    // The finger stays down, so the view has to let go of the gun because the stretch is clean and
    // not because of a release.
    WashUntil(0, Markers(0)->InitialColliderCount());
    Game->Wait(CameraOffsetMover::ReturnSeconds + 0.1f);
    EXPECT_LT(glm::distance(view->Object()->LocalPosition(), rest), 1e-4f) << "it no longer follows the gun home";
}

TEST_F(WindshieldTest, AMarkerOutsideAnyMarkerParentIsAContentError) {
    // Built straight under the level, so no marker parent stands above it. The error must name the
    // object, by which the content can be found.
    const Ref<ClearCollider> stray = Builder(Level->Object()).Child("StrayDirt").Add<ClearCollider>();
    EXPECT_THAT([&] { stray->DeleteCollider(); }, ThrowsMessage<Error>(HasSubstr("StrayDirt")));
}

TEST_F(WindshieldTest, TheFlightHomeEndsASpringBackThatIsStillRunning) {
    Game->Wait(ArrivalSeconds);
    const Ref<ShowerMover> gun = Gun(0);
    // The resting place is given in the space of the gun's parent and turned into world space,
    // where the distances below are measured.
    const Vec3 home = gun->Object()->Parent()->ToWorld({-2.3f, -1, -0.35f});
    Game->Down(FingerPlace);
    Game->Move(FingerPlace + Vec2(0, 200));
    Game->Move(FingerPlace + Vec2(300, 200));
    const int total = Markers(0)->InitialColliderCount();
    // Four fifths is too few for a clean stretch, so the release starts an ordinary spring back.
    // The nine tenths further down are enough, and the flight home begins while that spring still
    // runs.
    WashUntil(0, total * 4 / 5);
    Game->Up();
    Game->Step();
    ASSERT_TRUE(gun->SpringBack());
    // Copied because the gun drops its own tween, while the copy can still be asked how it ended.
    const Tween springBack = *gun->SpringBack();
    WashUntil(0, total * 9 / 10);
    ASSERT_TRUE(Game->WaitUntil([&] { return !gun->SpringBack(); }, 0.2f));
    EXPECT_FALSE(springBack.IsAlive());
    EXPECT_FALSE(springBack.IsComplete()) << "stopped on its way, not left to finish";

    float distance = glm::distance(gun->Object()->Position(), home);
    // Each frame is compared with the one before, with a small allowance for rounding. Two
    // movements pulling at the gun at once would show as a step away from home.
    for (int frame = 0; frame < 70; ++frame) {
        Game->Step();
        const float now = glm::distance(gun->Object()->Position(), home);
        ASSERT_LE(now, distance + 1e-4f) << "pulled away from home at frame " << frame;
        distance = now;
    }
    EXPECT_LT(distance, 1e-3f);
}

TEST_F(WindshieldTest, TheGunFollowsDragsWithinItsReachAndSpringsBackOncePerRelease) {
    Game->Wait(ArrivalSeconds);
    const Ref<ShowerMover> gun = Gun(0);
    // Only the difference is checked, so pulses from before the touch do not matter.
    const int pulses = Game->Machine().RumbleCount();
    Game->Down(FingerPlace);
    Game->Move(FingerPlace + Vec2(-40, 0));
    // Far beyond the reach on both axes, so the gun must stop exactly at its lower limits.
    Game->Move(FingerPlace + Vec2(-1000, -800));
    EXPECT_FLOAT_EQ(gun->Object()->LocalPosition().x, ShowerMover::MinX);
    EXPECT_FLOAT_EQ(gun->Object()->LocalPosition().y, ShowerMover::MinY);
    Game->Wait(1);
    EXPECT_NEAR(Game->Machine().RumbleCount() - pulses, 10, 2) << "a pulse every tenth of a second";

    Game->Up();
    Game->Step();
    const Tween springBack = *gun->SpringBack();
    // Short enough that the spring back is still under way when the next touch comes.
    Game->Wait(0.3f);
    EXPECT_TRUE(springBack.IsPlaying());
    Game->Down(FingerPlace);
    Game->Step();
    EXPECT_FALSE(springBack.IsAlive()) << "a touch stops it where it is";
    const Vec3 stopped = gun->Object()->Position();
    Game->Wait(0.3f);
    // Exact equality is meant: after the touch nothing may move the gun while the finger rests.
    EXPECT_EQ(gun->Object()->Position(), stopped);
}

TEST_F(WindshieldTest, DropsThatLandInOnePlaceLeaveOneWetMark) {
    Game->Wait(ArrivalSeconds);
    const Ref<StencilGenerator> hood = Level->_stencilGenerator;
    const Ref<HoseParticleCollider> drops = Jet(0)->Get<HoseParticleCollider>();
    const Vec3 point = hood->Object()->ToWorld({0, 1.05f, 1.4f});
    const int before = hood->StencilCount();
    // The three drops land at 0, 0.05 and 0.1. The second is too near the first and leaves no
    // mark, while the third is far enough from it and leaves one, which makes two. The distance
    // counts from marks that were made: measured from the skipped drop, the third would be only
    // 0.05 away.
    for (const Vec3& landing : {point, point + Vec3(0.05f, 0, 0), point + Vec3(0.1f, 0, 0)}) {
        drops->OnParticleCollision({hood->Object(), {landing}});
    }
    EXPECT_EQ(hood->StencilCount(), before + 2);
    hood->ClearStencil();
    Game->Step();
    EXPECT_EQ(hood->StencilCount(), 0);
}

TEST_F(WindshieldTest, ARecordWithAnUnknownCarIsRefusedWithTheField) {
    // Wrapped in a lambda because the matcher itself makes the call and catches what it throws.
    const auto read = [] {
        LevelCatalogue::Read(
            RecordValue::Parse(
                R"({"Type": "CarWindshieldCleanData", "LevelControllerPrefab": "Levels/Windshield", "CarType": "Car4"})",
                "Bad.json"),
            "Bad");
    };
    EXPECT_THAT(read, ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.json"), HasSubstr("CarType"))));
}

using WindshieldDayTest = GameTest;

TEST_F(WindshieldDayTest, AMuddyCustomerIsServedFromTheVisitToTheFillUp) {
    std::ifstream list(DefaultContentDirectory() / "GameData_4.txt");
    int day = 0;
    // A day's number is the line on which the list names it, counted from 1: a name on the third
    // line is day 3. The whole line has to match.
    for (std::string line; std::getline(list, line);) {
        ++day;
        if (line == "Muddy") {
            break;
        }
    }
    // The day is set through the second argument of Start, so the game opens on the muddy customer
    // instead of playing the days before.
    Start({}, [day] { PlayerData::Data().CurrentDay = day; });
    // The day flow counts the first stretch as a stage of its own, and the view stays where it is.
    std::vector<LevelControllerBase::TransitionData> stages;
    bool wasRequested = false;
    // The visitor's own car is washed: its body is as muddy as the level's cars, and its driver is pleased with the
    // first clean stretch.
    ObjectRef visitor;
    bool wasPleased = false;
    const ClipPtr pleased = Content::Clips::Perform(Content::Clips::Gesture::Pleased, Content::Clips::Stance::Car);
    // The condition watches the day as it is played and notes what passes by, because the events
    // it looks for are over when the level completes.
    ASSERT_TRUE(Game->PlayUntil([&] {
        // Null while another kind of level runs, which is why each use below checks it first.
        const auto level = Game->Watch().Level().As<CarWindshieldCleanGameController>();
        if (level && !visitor) {
            visitor = GlobalObjectManager::Instance().GetTransform(GlobalObjectName::CustomerCar);
        }
        if (visitor) {
            // Once seen it stays true, since the clip plays only for a while.
            wasPleased = wasPleased || visitor->Get<CustomerCar>()->CustomerSkin()->ClipPlayer()->IsPlaying(pleased);
        }
        const bool isRequested = level && level->IsProceedLevelInternallyRequested();
        // Counts only the change from not requested to requested. A request that stands for three
        // frames is one stage, not three.
        if (isRequested && !wasRequested) {
            stages.push_back(*level->GetProceedLevelInternallyTransitionData());
            EXPECT_EQ(stages.back().NextCamera, level->GetMainCamera());
            EXPECT_TRUE(level->_phaseList.front()->IsClean()) << "only once the first stretch is clean";
        }
        wasRequested = isRequested;
        return level && level->IsLevelCompleted();
    }));
    ASSERT_TRUE(visitor);
    EXPECT_TRUE(visitor->Find("Mud"));
    EXPECT_TRUE(wasPleased);
    // Two stretches give one stage, because the end of the last one completes the level.
    ASSERT_EQ(stages.size(), 1) << "none after the last stretch";
    EXPECT_EQ(stages[0].Duration, 0);
    EXPECT_FALSE(stages[0].IsWithAds);
    EXPECT_FALSE(stages[0].IsDisableSkyAndFog);

    ASSERT_TRUE(Game->PlayDays(1));
    // Other levels may be played in the day as well, and the order does not matter.
    EXPECT_THAT(Game->Watch().Completed(),
                ::testing::IsSupersetOf(
                    {"CarWindshieldCleanGameController", "ComingGameController", "RefuelingGameController"}));
}

} // namespace
} // namespace Pellbrook::Playtest
