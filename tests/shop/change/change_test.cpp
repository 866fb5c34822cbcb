/*
 * Plays the change level by pointer: bills are dragged from the till's pockets to the tray, and
 * the tests look at the amount there, the hint, the loose bill and the customer's car. The fixture
 * starts the level in its constructor, so a test begins by waiting for the till view and then
 * drags. Amounts are in cents, and the change due is $6.
 */
#include "content/levels/cash/change_customer.h"
#include "core/level/evaluation.h"
#include "core/level/global_object_manager.h"
#include "engine/input/pointer.h"
#include "engine/runtime/screen.h"
#include "shop/change/change_dollar_pocket.h"
#include "shop/change/change_game_controller.h"
#include "shop/change/change_money.h"
#include "shop/change/change_register.h"
#include "shop/prepaid/dollar.h"
#include "shop/prepaid/hand_money.h"
#include "shop/store/money_drag_tutorial.h"
#include "support/game_test.h"

namespace Pellbrook::Playtest {
namespace {

using namespace Change;
using enum MoneyKind;
using ::testing::Contains;

struct ChangeTest : GameTest {
    ChangeTest() : Level(StartLevel<ChangeGameController>("Change6")) {}

    void WaitForTillView() { Game->Wait(1.2f); }

    Ref<ChangeDollarPocket> Pocket(MoneyKind kind) const {
        return Level->_register->_dollarPockets.at(Prepaid::BillIndex(kind));
    }
    // Worked out at each call from where the pocket is seen now, so ask only after
    // WaitForTillView.
    Vec2 PocketPoint(MoneyKind kind) const { return ScreenPointOf(Pocket(kind)->Object()); }
    Vec2 TrayPoint() const { return ScreenPointOf(Level->_changeMoney->Object()); }
    Cents OnTray() const { return Level->_changeMoney->GetChangeAmount(); }
    // The one-dollar pocket merely leads to the common parent; the bill found may be of another
    // kind, such as a five.
    ObjectRef LooseBill() const { return Pocket(Dollar1)->Object()->Parent()->Find("move_money"); }

    bool IsHinted(MoneyKind kind) const {
        return Level->_register->_tutorial->_figures.at(Prepaid::BillIndex(kind))->IsActiveInHierarchy();
    }

    /// As fast as it can be done; it ends when the bill has come to rest.
    void Give(MoneyKind kind) {
        Game->Down(PocketPoint(kind));
        Game->Move(TrayPoint());
        Game->Up();
        // The pocket stays controlled after the finger has lifted, until the bill has landed or
        // flown back.
        ASSERT_TRUE(Game->WaitUntil([&] { return !Pocket(kind)->IsControlled; }, 1));
    }

    Ref<ChangeGameController> Level;
};

TEST_F(ChangeTest, TheHintNamesTheLargestBillThatFitsAndTheCustomerLeavesWithTheChange) {
    WaitForTillView();
    // Of $6, a five is the largest bill that fits. It leaves $1, so the hint moves on to the one.
    EXPECT_TRUE(IsHinted(Dollar5));
    Give(Dollar5);
    EXPECT_TRUE(IsHinted(Dollar1));
    // The display lags behind the tray and needs this time to come down to $1.
    Game->Wait(0.6f);
    EXPECT_THAT(ShownTexts(), Contains("$1"));

    Evaluation::Good();
    Give(Dollar1);
    EXPECT_FALSE(Level->_register->_tutorial->IsShow());
    ASSERT_TRUE(Game->WaitUntil([&] { return Level->IsLevelCompleted(); }, 10));
    EXPECT_EQ(Evaluation::StarCount(), 2);
    // The hand shows the five, although the one was given last.
    EXPECT_EQ(Level->_handMoney->Dollar->Get<Prepaid::Dollar>()->Kind(), Dollar5);
    Game->Wait(1);
    EXPECT_GT(Level->Car->_carParent->Position().z, 2);
}

TEST_F(ChangeTest, ABillThatIsTooMuchFliesBackAlsoWhileTheDisplayLagsBehind) {
    WaitForTillView();
    Give(Dollar10);
    EXPECT_EQ(OnTray(), 0);

    Give(Dollar5);
    Game->Down(PocketPoint(Dollar5));
    Game->Move(TrayPoint());
    // The tray already holds $5 of the $6, but the display has not caught up. A check against the
    // display would accept a second five and bring the tray to $10.
    ASSERT_GE(Level->_register->Value(), 500) << "the display would still allow a second five";
    Game->Up();
    Game->Wait(1);
    EXPECT_EQ(OnTray(), 500);
    EXPECT_FALSE(LooseBill());
}

TEST_F(ChangeTest, ABillThatHasPassedOverTheTrayLandsThereAndNoOtherCanBeTakenMeanwhile) {
    WaitForTillView();
    Game->Down(PocketPoint(Dollar1));
    Game->Move(TrayPoint());
    // Let go over another pocket, the one still lands, because it has crossed the tray. The five
    // tried meanwhile must not count, or the tray would hold 600.
    Game->Move(PocketPoint(Dollar50));
    Game->Up();
    Game->Down(PocketPoint(Dollar5));
    Game->Move(TrayPoint());
    Game->Up();
    Game->Wait(1);
    EXPECT_EQ(OnTray(), 100);
}

TEST_F(ChangeTest, ADragEndsEvenIfItsLiftComesAtOnceOrIsNeverSeen) {
    WaitForTillView();
    Pointer::Push({Touch::Kind::Down, PocketPoint(Dollar5)});
    // Press and lift both come before the single Step, so the level meets them in the same frame.
    Pointer::Lift();
    Game->Step();
    EXPECT_TRUE(LooseBill());
    Game->Wait(0.6f);
    EXPECT_FALSE(LooseBill());

    Game->Down(PocketPoint(Dollar5));
    // The level is cut off from the pointer in mid-drag and no lift follows, yet the bill must not
    // stay loose.
    Pointer::Block(Level);
    Game->Wait(0.6f);
    EXPECT_FALSE(LooseBill());
}

TEST_F(ChangeTest, ABillHeldAgainstTheSkyStaysAtTheCounter) {
    WaitForTillView();
    Game->Down(PocketPoint(Dollar5));
    // The top edge of the screen. Five seconds there give a bill that drifts away the time to do
    // so.
    Game->Move({TrayPoint().x, Screen::Size().y - 1});
    Game->Wait(5);
    EXPECT_LT(glm::distance(LooseBill()->Position(), Level->_changeMoney->Object()->Position()), 2);
}

TEST_F(ChangeTest, ACarThatWasHandedOnIsServedAsACopyAndTheTableIsDestroyed) {
    const ObjectTemplate earlierLevel("Earlier", [](Builder root) { Content::ChangeCustomer(root, {}); });
    const ObjectRef car = earlierLevel.Instantiate()->Child(0);
    const ObjectRef table = SceneObject::Create("EarlierTable");
    // The level exists already but has run no frames since, so it still finds what an earlier
    // level would have left.
    GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::RefuelingCar, car);
    GlobalObjectManager::Instance().RegisterTransform(GlobalObjectName::RefuelingBtnTable, table);
    WaitForTillView();
    EXPECT_FALSE(table);
    EXPECT_FALSE(Level->_defaultCar);
    EXPECT_FALSE(car->IsActive());
    EXPECT_EQ(Level->Car->Object()->Parent(), Level->_carPosition);

    ASSERT_TRUE(Game->PlayLevel());
    Game->Step();
    // The original is only hidden while its copy is served, and is gone one step after the level's
    // end.
    EXPECT_FALSE(car);
}

} // namespace
} // namespace Pellbrook::Playtest
