/*
 * Holds and lifts a finger over the refuelling level and checks how the fill of the gauge decides
 * what follows. Begin waits until the level takes touches and the gauge has arrived; FillTo then
 * presses, watches the gauge and lifts. A lift in the lowest band only pauses, while a lift above
 * it ends the filling with a reaction, after which the car drives off and the level completes. The
 * last test plays nothing and works out from the records how long the star band lasts.
 */
#include "content/ui/icons.h"
#include "core/actors/customer_car.h"
#include "core/actors/emotion.h"
#include "core/level/global_object_manager.h"
#include "core/level/level_catalogue.h"
#include "engine/particles/particle_system.h"
#include "engine/runtime/screen.h"
#include "engine/ui/image.h"
#include "forecourt/refueling/refueling_data.h"
#include "forecourt/refueling/refueling_game_controller.h"
#include "forecourt/refueling/refueling_meter.h"
#include "forecourt/refueling/refueling_point.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using Refueling::RefuelingGameController;
using Refueling::RefuelingMeter;

struct RefuelingTest : GameTest {
    /// "RefuelingSlow" fills in 3.6 s and keeps the bands at 0.4, 0.7 and 0.9.
    void Begin(const std::string& record = "RefuelingSlow") {
        Level = StartLevel<RefuelingGameController>(record);
        // Both conditions are needed, because touches are taken while the gauge is still on its
        // way and a press made then does not start the fuel.
        ASSERT_TRUE(Game->WaitUntil([&] { return Level->TakesTouches() && !Meter()->IsPreparing; }, 5));
    }

    Ref<RefuelingMeter> Meter() const { return Level->_refuelingMeter; }
    float Fill() const { return Meter()->GaugeFill.Value(); }
    static Vec2 Anywhere() { return Vec2(Screen::Size()) / 2.0f; }

    /// Holds until the gauge shows at least `fill`, and lifts.
    void FillTo(float fill) {
        Game->Down(Anywhere());
        ASSERT_TRUE(Game->WaitUntil([&] { return Fill() >= fill; }, 10));
        Game->Up();
    }

    bool IsShowing(EmotionType type) const {
        return Level->_emotion->_icon->IsEnabled() &&
               Level->_emotion->_icon->GetSprite() == Content::Icons::Emote(type);
    }

    Ref<RefuelingGameController> Level;
};

TEST_F(RefuelingTest, TheBandInWhichTheFillEndsGivesTheReaction) {
    // With bands at 0.4, 0.7 and 0.9, 0.5 falls in the second, 0.8 in the third and 0.95 in the
    // last. The lowest band gives no reaction and has its own test.
    const struct {
        float Fill;
        EmotionType Reaction;
    } cases[] = {{0.5f, EmotionType::Angly}, {0.8f, EmotionType::Star}, {0.95f, EmotionType::Angly}};
    for (const auto& [fill, reaction] : cases) {
        SCOPED_TRACE(fill);
        // A lift above the lowest band uses the level up, so each case starts a new one.
        Begin();
        FillTo(fill);
        EXPECT_LT(Fill(), fill + 0.02f) << "the fuel stops with the lift";
        ASSERT_TRUE(Game->WaitUntil([&] { return IsShowing(reaction); }, 1));
        EXPECT_FALSE(Level->TakesTouches());
        ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 10));
    }
}

TEST_F(RefuelingTest, ALiftInTheLowestBandOnlyPausesAndTheNextPressGoesOn) {
    Begin();
    FillTo(0.3f);
    const float paused = Fill();
    Game->Wait(0.5f);
    EXPECT_EQ(Fill(), paused);
    EXPECT_TRUE(Level->TakesTouches());

    Game->Down(Anywhere());
    Game->Wait(0.2f);
    EXPECT_GT(Fill(), paused) << "from where it stood, not from the start mark";
    // A full meter takes 3.6 s, so 0.2 s adds at most about 0.06. A larger rise would mean that
    // the time of the pause was counted too.
    EXPECT_LT(Fill(), paused + 0.1f);
    Game->Up();
    EXPECT_TRUE(Level->TakesTouches()) << "still in the lowest band";
}

TEST_F(RefuelingTest, HoldingPastFullOverflowsUntilTheLift) {
    Begin("RefuelingFast");
    Game->Down(Anywhere());
    ASSERT_TRUE(Game->WaitUntil([&] { return Meter()->IsOverflow(); }, 5));
    Game->Wait(0.3f);
    // The gauge stays at exactly 1 however long the finger is held.
    EXPECT_EQ(Fill(), 1);
    const Ref<ParticleSystem> splash = Level->_refuelingPoint->Get<Refueling::RefuelingPoint>()->_overflow;
    EXPECT_TRUE(splash->Object()->IsActive());
    EXPECT_TRUE(splash->IsPlaying());
    Game->Up();
    EXPECT_TRUE(Game->WaitUntil([&] { return IsShowing(EmotionType::Angly); }, 1));
}

TEST_F(RefuelingTest, APressBeforeTheGaugeHasArrivedDoesNotStartTheFuel) {
    Level = StartLevel<RefuelingGameController>("RefuelingSlow");
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->TakesTouches(); }, 5));
    ASSERT_TRUE(Meter()->IsPreparing);
    Game->Down(Anywhere());
    Game->Wait(0.3f);
    // The gauge arrives during this hold and the fill still does not move, so a fresh press is
    // needed to start the fuel.
    EXPECT_FALSE(Meter()->IsPreparing);
    EXPECT_EQ(Fill(), RefuelingMeter::StartFill);
    Game->Up();
}

TEST_F(RefuelingTest, TheCarDrivesOffAndTheHandedOnNozzleAndTableGo) {
    Begin();
    // Nothing has handed these two objects on when the level is started alone, so the test
    // registers some under both names for the level to remove.
    for (const GlobalObjectName name : {GlobalObjectName::RefuelingNozzle, GlobalObjectName::RefuelingBtnTable}) {
        GlobalObjectManager::Instance().RegisterTransform(name, SceneObject::Create(EnumName(name)));
    }
    const Vec3 atThePump = Level->_defaultCar->Object()->Position();
    FillTo(0.8f);
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 10));
    EXPECT_FALSE(GlobalObjectManager::Instance().GetTransform(GlobalObjectName::RefuelingNozzle));
    EXPECT_FALSE(GlobalObjectManager::Instance().GetTransform(GlobalObjectName::RefuelingBtnTable));
    EXPECT_GT(glm::distance(Level->_defaultCar->Object()->Position(), atThePump), 1);
}

TEST_F(RefuelingTest, EveryRecordHoldsTheStarBandLongEnoughToLetGoInIt) {
    // Most players need this long to see the needle in the band and lift.
    constexpr float ShortestStarBand = 0.4f;
    Start({.Level = "RefuelingSlow"});
    int records = 0;
    for (const std::string& name : LevelCatalogue::RecordNames()) {
        const auto record = std::dynamic_pointer_cast<const RefuelingData>(LevelCatalogue::Find(name));
        if (!record) {
            continue;
        }
        ++records;
        const float fillPerSecond = (1 - RefuelingMeter::StartFill) / record->MeterFullTime;
        // The width of the star band divided by the speed gives the seconds spent in it. From 0.7
        // to 0.9 with a meter time of 3.6 s and a start at 0 that is 0.2 * 3.6 = 0.72 s, and a
        // higher start makes it longer.
        EXPECT_GE((record->GreatRange - record->GoodRange) / fillPerSecond, ShortestStarBand) << name;
    }
    // Without a count the test would pass even if no record were of this type.
    EXPECT_GE(records, 4);
}

} // namespace
} // namespace Pellbrook::Playtest
