/*
 * Plays the prepaid level, in which the customer's bills lie on the tray one at a time and are
 * dragged into the till pocket of their kind. A test calls Begin first, since Level is empty until
 * then, and then WaitForPlay, since a bill takes a while to become playable. Results are read from
 * the register, the current bill and the texts on screen. The last tests put a car or a table into
 * the global registry, as an earlier level would.
 */
#include "content/actors/customer_rig.h"
#include "core/level/global_object_manager.h"
#include "shop/prepaid/dollar.h"
#include "shop/prepaid/dollar_pocket.h"
#include "shop/prepaid/hand_money.h"
#include "shop/prepaid/move_money.h"
#include "shop/prepaid/prepaid_game_controller.h"
#include "shop/prepaid/received_dollars.h"
#include "shop/prepaid/received_money.h"
#include "shop/prepaid/register.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using namespace Prepaid;
using enum MoneyKind;
using ::testing::Contains;

struct PrepaidTest : GameTest {
    /// "Prepaid36" brings one bill each of $20, $10, $5 and $1.
    void Begin(const std::string& record = "Prepaid36") { Level = StartLevel<PrepaidGameController>(record); }

    void WaitForPlay() {
        // There may be no current bill yet, so that is checked before its flag.
        ASSERT_TRUE(Game->WaitUntil([&] { return Bill() && Bill()->CanPlaying; }, 5));
    }

    // Moves on to the next bill as they go in, so a test that follows one bill must keep its
    // object.
    Ref<MoveMoney> Bill() const { return Level->_receivedMoney->_dollers->Current(); }
    Ref<DollarPocket> Pocket(MoneyKind kind) const { return Level->_register->_dollarPockets.at(BillIndex(kind)); }
    Vec2 TrayPoint() const { return ScreenPointOf(Level->_receivedMoney->Object()); }
    Vec2 PocketPoint(MoneyKind kind) const { return ScreenPointOf(Pocket(kind)->Object()); }

    void DragThrough(std::initializer_list<Vec2> points) {
        Game->Down(TrayPoint());
        for (const Vec2& point : points) {
            Game->Move(point);
            // Gives the level frames in which to see the bill over this point; without them only
            // the last point might count.
            Game->Wait(0.1f);
        }
        Game->Up();
    }

    static GlobalObjectManager& Registry() { return GlobalObjectManager::Instance(); }
    static ObjectRef HandedOnTable() { return Registry().GetTransform(GlobalObjectName::RefuelingBtnTable); }

    Ref<PrepaidGameController> Level;
};

TEST_F(PrepaidTest, BillsGoInLargestFirstAndOnlyWhatIsPutInCounts) {
    Begin();
    WaitForPlay();
    EXPECT_EQ(Level->_handMoney->Dollar->Get<Dollar>()->Kind(), Dollar20);
    EXPECT_TRUE(Pocket(Dollar20)->_dollar->IsActive());
    // A pocket shows a bill only once it holds one. The ten put in below makes this one visible.
    EXPECT_FALSE(Pocket(Dollar10)->_dollar->IsActive()) << "the till starts without tens";
    EXPECT_THAT(ShownTexts(), Contains("$0"));

    // The running total after each bill: 20, 20 + 10, 30 + 5, 35 + 1.
    for (const auto& [kind, shown] :
         {std::pair{Dollar20, "$20"}, {Dollar10, "$30"}, {Dollar5, "$35"}, {Dollar1, "$36"}}) {
        EXPECT_EQ(Bill()->Kind, kind);
        EXPECT_TRUE(Pocket(kind)->_canvas->IsActive());
        DragThrough({PocketPoint(kind)});
        Game->Wait(1);
        EXPECT_THAT(ShownTexts(), Contains(shown));
    }
    EXPECT_TRUE(Pocket(Dollar10)->_dollar->IsActive());
    EXPECT_FALSE(Level->IsLevelCompleted()) << "not before the emote has ended";
    EXPECT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 1.5f));
}

TEST_F(PrepaidTest, ABillGoesInOnlyIfItHasPassedOverItsOwnPocket) {
    Begin();
    WaitForPlay();
    // Let go over the tray, over the pocket of a bill that comes later, and over one for which no
    // bill was paid. Each time the twenty must return to its resting place.
    for (const Vec2& miss : {TrayPoint(), PocketPoint(Dollar10), PocketPoint(Dollar50)}) {
        DragThrough({miss});
        Game->Wait(0.6f);
        EXPECT_EQ(Bill()->Kind, Dollar20);
        EXPECT_EQ(Bill()->Object()->LocalPosition(), Vec3(0));
    }
    // Released back over the tray, the bill still goes in, because it has crossed its own pocket
    // on the way.
    DragThrough({PocketPoint(Dollar20), TrayPoint()});
    Game->Wait(1);
    EXPECT_EQ(Level->_register->Value(), 2000);
}

TEST_F(PrepaidTest, TapsOnABillInFlightOrOnTheNextCountNothing) {
    Begin();
    WaitForPlay();
    // Kept here because Bill() may already mean the ten while the twenty is still flying.
    const ObjectRef flying = Bill()->Object();
    DragThrough({PocketPoint(Dollar20)});
    Game->Tap(ScreenPointOf(flying));
    Game->Tap(TrayPoint());
    // A press that began too early does not turn into a drag.
    Game->Down(TrayPoint());
    // Long enough for the ten to come up under a finger that is already down. The move to its
    // pocket must then leave it lying.
    Game->Wait(0.5f);
    Game->Move(PocketPoint(Dollar10));
    Game->Up();
    Game->Wait(1.5f);
    EXPECT_EQ(Level->_register->Value(), 2000);
    EXPECT_EQ(Bill()->Kind, Dollar10);
    EXPECT_EQ(Bill()->Object()->LocalPosition(), Vec3(0));
}

TEST_F(PrepaidTest, ABillCaughtOnItsWayBackStaysUnderTheFinger) {
    Begin();
    WaitForPlay();
    // The pocket for ones does not take the twenty, so it starts to fly back.
    DragThrough({PocketPoint(Dollar1)});
    Game->Wait(0.1f);
    const Vec2 caughtAt = ScreenPointOf(Bill()->Object());
    Game->Down(caughtAt);
    // Had the flight gone on despite the press, the bill would have left the finger by now.
    Game->Wait(0.35f);
    EXPECT_LT(glm::distance(ScreenPointOf(Bill()->Object()), caughtAt), 5);
}

TEST_F(PrepaidTest, ARiderWhomAnEarlierLevelHidIsShownAndPays) {
    Begin();
    const ObjectTemplate rig("Rider", [](Builder root) { Content::CustomerRig(root, {CarSkinId::MotorcycleCruiser}); });
    const Ref<CustomerCar> rider = rig.Instantiate()->Get<CustomerCar>();
    rider->CustomerSkin()->Object()->SetActive(false);
    // Registered after Begin but before any further frame, which is early enough for the level to
    // take this rider as its Car.
    Registry().RegisterTransform(GlobalObjectName::CustomerCar, rider->Object());
    WaitForPlay();
    EXPECT_EQ(Level->Car, rider);
    EXPECT_TRUE(rider->CustomerSkin()->Object()->IsActive());
}

TEST_F(PrepaidTest, TheButtonTableIsKeptRegisteredOrDestroyedAsTheRecordSays) {
    // Four rounds: the level's own table or one handed on, each with a record that keeps the table
    // and one that does not.
    for (const bool isHandedOn : {false, true}) {
        for (const auto& [record, keepsTable] : {std::pair{"Prepaid36", true}, {"Prepaid25", false}}) {
            SCOPED_TRACE(fmt::format("{}, handed on: {}", record, isHandedOn));
            Begin(record);
            const ObjectRef table = isHandedOn ? SceneObject::Create("EarlierTable") : Level->_btnTable;
            if (isHandedOn) {
                Registry().RegisterTransform(GlobalObjectName::RefuelingBtnTable, table);
            }
            ASSERT_TRUE(Game->PlayLevel());
            // A table handed on takes the place of the level's own, which is then switched off.
            EXPECT_EQ(Level->_btnTable->IsActive(), !isHandedOn);
            // A kept table stays registered for the next level; otherwise the registry has none to
            // give.
            EXPECT_EQ(HandedOnTable(), keepsTable ? table : nullptr);
        }
    }
}

} // namespace
} // namespace Pellbrook::Playtest
